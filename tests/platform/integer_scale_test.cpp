// Every picture pixel becomes a whole block, the rows asked for and no
// others are written, and a destination row longer than the picture keeps
// what lies beyond.
#include "platform/integer_scale.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace astrel {
namespace {

// Rows count in picture pixels, with endRow excluded; padPixels are extra pixels at the end of
// each destination row.
struct ScaleCase {
  int width, height, scale, firstRow, endRow, padPixels;
};

class ScaleRowsCase : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleRowsCase, EachPixelFillsItsBlockAndNothingElseIsTouched) {
  const ScaleCase c = GetParam();
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(c.width) * c.height);
  // Each pixel gets its own value, and none equals kUntouched, so a misplaced pixel and an
  // unwritten one both show up.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(0x10000 + i);
  const int pitchPixels = c.width * c.scale + c.padPixels;
  constexpr std::uint32_t kUntouched = 0xDEADBEEF;
  std::vector<std::uint32_t> to(static_cast<std::size_t>(pitchPixels) * c.height * c.scale, kUntouched);

  // The pitch is passed in bytes, though the test counts it in pixels.
  ScaleRows(picture.data(), c.width, c.firstRow, c.endRow, c.scale, reinterpret_cast<std::uint8_t*>(to.data()),
            static_cast<std::size_t>(pitchPixels) * sizeof(std::uint32_t));

  int wrong = 0;
  for (int y = 0; y < c.height * c.scale; ++y)
    for (int x = 0; x < pitchPixels; ++x) {
      const int row = y / c.scale;
      // With scale 3 and rows 1 to 4, destination rows 3 to 11 are inside; the rows around them
      // and the padding must keep kUntouched.
      const bool inside = x < c.width * c.scale && row >= c.firstRow && row < c.endRow;
      const std::uint32_t expected =
          inside ? picture[static_cast<std::size_t>(row) * c.width + x / c.scale] : kUntouched;
      wrong += to[static_cast<std::size_t>(y) * pitchPixels + x] != expected;
    }
  EXPECT_EQ(wrong, 0);
}

// The last two cases ask for an empty range (3 to 3) and a reversed one (4 to 2); in both, nothing
// may be written.
INSTANTIATE_TEST_SUITE_P(
    Factors, ScaleRowsCase,
    ::testing::Values(ScaleCase{7, 5, 1, 0, 5, 0}, ScaleCase{7, 5, 2, 0, 5, 3}, ScaleCase{7, 5, 3, 1, 4, 1},
                      ScaleCase{7, 5, 4, 2, 3, 0}, ScaleCase{640, 4, 2, 0, 4, 16}, ScaleCase{5, 5, 2, 3, 3, 0},
                      ScaleCase{5, 5, 3, 4, 2, 0}));

}  // namespace
}  // namespace astrel
