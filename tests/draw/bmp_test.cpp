/*
 * Checks the bitmap reader and writer. Files come either from WriteBmp or from the fixtures'
 * EncodeBmp, which also builds layouts such as top-down rows and 32-bit pixels with masks.
 * DecodeExact hands the decoder a block with no spare bytes, which the truncation and bad-header
 * tests rely on. A refused picture must leave the output surface empty and, where a reason is
 * asked for, give one.
 */
#include "draw/bmp.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "draw/draw_fixtures.hpp"

namespace astrel {
namespace {

using testing_draw::BmpLayout;
using testing_draw::EncodeBmp;
using testing_draw::PatternSurface;
using testing_draw::TempFolder;

// Decodes from a heap block of exactly `size` bytes, so the sanitizer
// catches any read past the end.
bool DecodeExact(const std::vector<unsigned char>& bytes, std::size_t size, Surface& out,
                 std::string* why = nullptr) {
  // Size 0 still allocates one byte, so the decoder gets a real pointer together with a length of
  // 0.
  auto block = std::make_unique<unsigned char[]>(size == 0 ? 1 : size);
  if (size > 0) std::memcpy(block.get(), bytes.data(), size);
  return DecodeBmp(block.get(), size, out, why);
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct LayoutCase {
  const char* name;
  BmpLayout layout;
};

class BmpLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BmpLayoutTest, DecodesEveryPixelInPlace) {
  // Width 3 makes 24-bit rows need padding.
  const Surface picture = PatternSurface(3, 2, 0x5A);
  // Pixel (2, 1) is 0x02015A, with three different channels, so swapped colours show as well as
  // swapped rows or columns.
  const auto bytes = EncodeBmp(3, 2, picture.Pixels, GetParam().layout);
  Surface read;
  std::string why;
  ASSERT_TRUE(DecodeExact(bytes, bytes.size(), read, &why)) << why;
  EXPECT_EQ(read.Width, 3);
  EXPECT_EQ(read.Height, 2);
  EXPECT_EQ(read.Pixels, picture.Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BmpLayoutTest,
    ::testing::Values(LayoutCase{"Rgb24BottomUp", {24, false, false}},
                      LayoutCase{"Rgb24TopDown", {24, true, false}},
                      LayoutCase{"Rgb32BottomUp", {32, false, false}},
                      LayoutCase{"Rgb32TopDown", {32, true, false}},
                      LayoutCase{"Bitfields32BottomUp", {32, false, true}},
                      LayoutCase{"Bitfields32TopDown", {32, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpTest, WrittenPictureReadsBackAndBytesAreFixed) {
  TempFolder folder;
  const Surface picture = PatternSurface(5, 3, 0x21);
  WriteBmp(folder.File("a.bmp"), picture);
  // The same picture is written twice so that any byte that varies between writes, such as an
  // unset header field, shows up.
  WriteBmp(folder.File("b.bmp"), picture);

  std::ifstream a(folder.File("a.bmp"), std::ios::binary), b(folder.File("b.bmp"), std::ios::binary);
  const std::vector<unsigned char> bytesA{std::istreambuf_iterator<char>(a), {}};
  const std::vector<unsigned char> bytesB{std::istreambuf_iterator<char>(b), {}};
  EXPECT_EQ(bytesA, bytesB);
  // Stops the test on a wrong size, since the next lines index into the header.
  ASSERT_EQ(bytesA.size(), 54u + 16u * 3u);  // 24-bit rows of 15 bytes padded to 16
  EXPECT_EQ(bytesA[28], 24);                 // bits per pixel
  // Bytes 22 to 25 hold the height, low byte first, so 25 is the top byte; a negative height would
  // make it 0xFF.
  EXPECT_EQ(bytesA[25], 0);                  // positive height: bottom-up

  Surface read;
  ASSERT_TRUE(ReadBmp(folder.File("a.bmp"), read, nullptr));
  EXPECT_EQ(read.Width, 5);
  EXPECT_EQ(read.Height, 3);
  EXPECT_EQ(read.Pixels, picture.Pixels);
}

TEST(BmpTest, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
  for (BmpLayout layout : {BmpLayout{24, false, false}, BmpLayout{32, true, true}}) {
    const Surface picture = PatternSurface(3, 4, 0x11);
    const auto bytes = EncodeBmp(3, 4, picture.Pixels, layout);
    // A 24-bit row has 9 bytes of pixels and 3 of padding. A file that lacks just the last padding
    // still holds every pixel, so those lengths are not tested: of 102 bytes, sizes 0 to 98 must
    // be refused.
    const std::size_t lastRowPadding = layout.Bits == 24 ? 3 : 0;
    for (std::size_t size = 0; size + lastRowPadding < bytes.size(); ++size) {
      Surface read;
      EXPECT_FALSE(DecodeExact(bytes, size, read)) << "accepted " << size << " bytes";
      EXPECT_EQ(read.Width, 0);
    }
  }
}

TEST(BmpTest, RefusesGarbageHeaders) {
  const Surface picture = PatternSurface(2, 2, 0x01);
  const auto good = EncodeBmp(2, 2, picture.Pixels, {24, false, false});
  auto put32 = [](std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  // Each case spoils one field of a good file at byte offset `at`. The smallest height,
  // 0x80000000, is the negative number that has no positive counterpart in 32 bits, so flipping
  // its sign would overflow.
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    bool word;  // a 16-bit field
  } cases[] = {
      {"wrong magic", 0, 0x4D42 + 1, true},
      {"zero width", 18, 0, false},
      {"negative width", 18, 0xFFFFFFFF, false},
      {"zero height", 22, 0, false},
      {"smallest height", 22, 0x80000000, false},
      {"huge width", 18, 100000, false},
      {"huge area", 22, 16384, false},
      {"16-bit pixels", 28, 16, true},
      {"run-length compression", 30, 1, false},
      {"two planes", 26, 2, true},
      {"pixels past the end", 10, 0xFFFFFF00, false},
      {"pixels inside the header", 10, 20, false},
      {"header longer than file", 14, 0x7FFFFFFF, false},
      {"core header", 14, 12, false},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    // Planes (26) and bits per pixel (28) are neighbours. Writing 32 bits at 26 would also zero
    // the pixel depth, and the file could then be refused for the wrong reason.
    if (c.word) {
      bytes[c.at] = static_cast<unsigned char>(c.value);
      bytes[c.at + 1] = static_cast<unsigned char>(c.value >> 8);
    } else {
      put32(bytes, c.at, c.value);
    }
    // The table sets one field per case, but this one needs both sides at 16384, which makes
    // 268435456 pixels.
    if (std::string(c.what) == "huge area") put32(bytes, 18, 16384);
    Surface read;
    std::string why;
    EXPECT_FALSE(DecodeExact(bytes, bytes.size(), read, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(BmpTest, MissingFileSaysSo) {
  TempFolder folder;
  Surface read;
  std::string why;
  EXPECT_FALSE(ReadBmp(folder.File("nothing.bmp"), read, &why));
  EXPECT_NE(why.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace astrel
