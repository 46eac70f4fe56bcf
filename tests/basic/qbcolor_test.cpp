/*
 * Fixes the sixteen palette colours as literal values and checks that an index outside 0..15 wraps
 * to its low four bits.
 */
#include "basic/qbcolor.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace astrel {
namespace {

TEST(QBColorTest, SixteenColourPalette) {
  const std::uint32_t expected[16] = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(QBColor(i), expected[i]) << "index " << i;
  }
}

// A plain % would leave -1 negative; the low four bits of -1 are 15, and those of -2147483648 are
// 0.
TEST(QBColorTest, OutOfRangeIndicesWrapAroundThePalette) {
  EXPECT_EQ(QBColor(16), QBColor(0));
  EXPECT_EQ(QBColor(31), QBColor(15));
  EXPECT_EQ(QBColor(-1), QBColor(15));
  EXPECT_EQ(QBColor(-16), QBColor(0));
  EXPECT_EQ(QBColor(1 << 30), QBColor(0));
  EXPECT_EQ(QBColor(-2147483647 - 1), QBColor(0));
}

}  // namespace
}  // namespace astrel
