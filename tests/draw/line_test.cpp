/*
 * Checks line drawing by counting coloured pixels, by comparing a clipped line with the same line
 * drawn whole, and by using end points at the limits of int. Each test draws on a small surface,
 * where a stray or missing pixel is easy to find.
 */
#include "draw/line.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "basic/qbcolor.hpp"
#include "draw/draw_fixtures.hpp"

namespace astrel {
namespace {

using testing_draw::FilledSurface;

int CountColour(const Surface& s, std::uint32_t colour) {
  return static_cast<int>(std::count(s.Pixels.begin(), s.Pixels.end(), colour));
}

// A line has one pixel per step along its longer side, both ends included: from (9, 2) to (0, 5)
// that is max(9, 3) + 1 = 10.
TEST(LineTest, BothEndsAreDrawnAndEachStepSetsOnePixel) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {
      {2, 3, 9, 3, 8},   // horizontal
      {4, 9, 4, 1, 9},   // vertical, upwards
      {1, 1, 8, 8, 8},   // diagonal
      {9, 2, 0, 5, 10},  // shallow, right to left
      {3, 0, 5, 9, 10},  // steep
      {5, 5, 5, 5, 1},   // a dot
  };
  const std::uint32_t yellow = QBColor(14);
  for (const Case& c : cases) {
    Surface s(12, 12);
    DrawLine(s, c.x1, c.y1, c.x2, c.y2, 14);
    EXPECT_EQ(s.Get(c.x1, c.y1), yellow);
    EXPECT_EQ(s.Get(c.x2, c.y2), yellow);
    EXPECT_EQ(CountColour(s, yellow), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(LineTest, ClippingKeepsThePixelsOfTheWholeLine) {
  // The same line drawn on a big surface and on a small window into it.
  const int offX = 1000, offY = 600;
  // Large enough to hold the shifted line from (0, 0) to (2050, 1250) without clipping. Cutting
  // the line at the window's edge and restarting from a rounded point could shift later pixels,
  // which the comparison would catch.
  Surface big(2100, 1400);
  DrawLine(big, -1000 + offX, -600 + offY, 1050 + offX, 650 + offY, 15);
  Surface small(64, 48);
  DrawLine(small, -1000, -600, 1050, 650, 15);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(small.Get(x, y), big.Get(x + offX, y + offY)) << x << "," << y;
  // Two blank surfaces would also match, so the line must really cross the window.
  EXPECT_GT(CountColour(small, QBColor(15)), 0);
}

TEST(LineTest, FarAwayEndsNeitherHangNorWriteOutside) {
  Surface s = FilledSurface(16, 10, 0x010101);
  // The distance between these ends does not fit an int, and walking it pixel by pixel would take
  // over four billion steps.
  DrawLine(s, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 12);
  DrawLine(s, INT_MAX, 0, INT_MIN, 9, 12);
  DrawLine(s, -50, -50, -10, -10, 12);  // wholly outside
  DrawLine(s, 3, INT_MIN, 3, INT_MAX, 12);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(s.Get(3, y), QBColor(12));
  Surface empty;
  DrawLine(empty, 0, 0, 5, 5, 12);
}

}  // namespace
}  // namespace astrel
