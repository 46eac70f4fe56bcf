#include "draw/number_sprites.hpp"

#include <gtest/gtest.h>

#include "draw/draw_fixtures.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing_draw::FilledSurface;

constexpr std::uint32_t kBackground = 0x404040;
constexpr int kRow = 20;

std::uint32_t DigitColour(int d) { return 0x100000u * (d + 1) | 0x0000AA; }

// Icon16 with digit d in column 25 + d: a block of its own colour,
// DigitWidths[d] = 3 + d wide and 10 high, its mask below it.
void SetUpDigits(Game& g) {
  g.Icon16 = FilledSurface(16 * 36, 32, 0);
  for (int d = 0; d <= 9; ++d) {
    g.DigitWidths[d] = static_cast<Integer>(3 + d);
    const int column = 16 * (d + 25);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool opaque = x < 3 + d && y < 10;
        g.Icon16.Set(column + x, y, opaque ? DigitColour(d) : 0);
        g.Icon16.Set(column + x, 16 + y, opaque ? 0 : 0xFFFFFF);
      }
  }
  g.Screen = FilledSurface(640, 374, kBackground);
}

struct DrawnDigit {
  int X;
  int Digit;
  bool operator==(const DrawnDigit&) const = default;
};

// Reads the digits back off one screen row, left to right.
std::vector<DrawnDigit> ReadDigits(const Surface& screen, int y) {
  std::vector<DrawnDigit> digits;
  for (int x = 0; x < screen.Width;) {
    int found = -1;
    for (int d = 0; d <= 9; ++d)
      if (screen.Get(x, y) == DigitColour(d)) found = d;
    if (found < 0) {
      ++x;
      continue;
    }
    digits.push_back({x, found});
    x += 3 + found;
  }
  return digits;
}

TEST(DrawNumberTest, ZeroAndNegativeDrawNothing) {
  Game g;
  SetUpDigits(g);
  const auto before = g.Screen.Pixels;
  for (int value : {0, -1, -32768}) DrawNumber(g, value, 100, kRow, 1);
  EXPECT_EQ(g.Screen.Pixels, before);
}

TEST(DrawNumberTest, DigitsFollowEachOtherWithTwoPixelGaps) {
  struct Case {
    int value;
    std::vector<int> digits;
  } cases[] = {
      {100, {1, 0, 0}}, {7, {7}}, {1500, {1, 5, 0, 0}}, {9999, {9, 9, 9, 9}},
      {32767, {3, 2, 7, 6, 7}}, {10250, {1, 0, 2, 5, 0}}, {4650, {4, 6, 5, 0}},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpDigits(g);
    DrawNumber(g, c.value, 50, kRow, 1);
    std::vector<DrawnDigit> expected;
    int x = 50;
    for (int d : c.digits) {
      expected.push_back({x, d});
      x += 3 + d + 2;
    }
    EXPECT_EQ(ReadDigits(g.Screen, kRow), expected) << c.value;
    EXPECT_EQ(ReadDigits(g.Screen, kRow + 9), expected) << c.value;
    EXPECT_EQ(ReadDigits(g.Screen, kRow + 10), std::vector<DrawnDigit>{}) << "10 high";
  }
}

TEST(DrawNumberTest, AlignmentCountsTheGapAfterTheLastDigit) {
  // 10: widths 4 + 3 and two gaps make 11; centred on 100 that starts at
  // 100 - 5.5 = 94.5, which rounds to the even 94.
  struct Case {
    int value, align, firstX;
  } cases[] = {
      {10, 2, 94}, {10, 3, 89}, {10, 1, 100}, {10, 0, 100}, {10, 7, 100},
      {100, 2, 92},  // widths 4 + 3 + 3, gaps 6: 16 wide
      {100, 3, 84},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpDigits(g);
    DrawNumber(g, c.value, 100, kRow, c.align);
    const auto digits = ReadDigits(g.Screen, kRow);
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(digits.front().X, c.firstX) << c.value << " align " << c.align;
  }
}

TEST(DrawNumberTest, NumbersOffTheScreenAreClipped) {
  Game g;
  SetUpDigits(g);
  DrawNumber(g, 12345, -20, -5, 1);
  DrawNumber(g, 12345, 630, 370, 1);
  DrawNumber(g, 32767, INT_MAX - 10, INT_MAX - 10, 3);
  // "1", "2" and "3" of 12345 end left of the screen; the gap before "4" is x 0.
  EXPECT_EQ(g.Screen.Get(0, 0), kBackground);
  EXPECT_EQ(g.Screen.Get(1, 0), DigitColour(4));
  EXPECT_EQ(g.Screen.Get(1, 5), kBackground);  // drawn from y -5: rows -5..4
}

}  // namespace
}  // namespace astrel
