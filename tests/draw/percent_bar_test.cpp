/*
 * Draws percent bars onto a plain back buffer and reads the pixels back. SetUpBar replaces the
 * button sheet with two flat-coloured bars, so a pixel's colour alone tells full bar, empty bar,
 * label and background apart. A new Game is set up for each percent or case, so no drawing carries
 * over to the next.
 */
#include "draw/percent_bar.hpp"

#include <gtest/gtest.h>

#include "basic/qbcolor.hpp"
#include "draw/draw_fixtures.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing_draw::FilledSurface;

constexpr std::uint32_t kFull = 0x00C000;
constexpr std::uint32_t kEmpty = 0x000060;
constexpr std::uint32_t kBackground = 0x202020;
constexpr int kX = 40, kY = 30;

void SetUpBar(Game& g) {
  g.MainBut = FilledSurface(200, 240, 0x777777);
  // The full bar is 102 by 15 with its one-pixel frame; the empty one below is 100 by 13, the
  // inside alone.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 102; ++x) g.MainBut.Set(24 + x, 210 + y, kFull);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 100; ++x) g.MainBut.Set(24 + x, 193 + y, kEmpty);
  g.Screen = FilledSurface(640, 374, kBackground);
  SetForeColor(g.Screen, 15);
}

// The bar's colour at a column, looking past the label.
std::uint32_t BarColumn(const Game& g, int x) {
  // Looks only at the 13 rows inside the frame. A column that the label covers entirely gives 0,
  // which is neither bar colour and so fails the comparison.
  for (int y = kY + 1; y < kY + 14; ++y) {
    const std::uint32_t p = g.Screen.Get(x, y);
    if (p != QBColor(15)) return p;
  }
  return 0;
}

TEST(PercentBarTest, FillMatchesThePercent) {
  for (int percent : {0, 1, 50, 99, 100}) {
    Game g;
    SetUpBar(g);
    DrawPercentBar(g, kX, kY, percent, kNoExtra);
    // The frame takes column 0, so at 50 percent columns 1 to 50 are full and 51 to 100 empty.
    for (int i = 1; i <= 100; ++i)
      ASSERT_EQ(BarColumn(g, kX + i), i <= percent ? kFull : kEmpty) << percent << "% column " << i;
    // The frame is always the full bar; nothing outside the bar changes.
    EXPECT_EQ(g.Screen.Get(kX, kY), kFull);
    EXPECT_EQ(g.Screen.Get(kX + 101, kY + 14), kFull);
    EXPECT_EQ(g.Screen.Get(kX + 101, kY + 7), kFull);
    EXPECT_EQ(g.Screen.Get(kX + 102, kY + 7), kBackground);
    EXPECT_EQ(g.Screen.Get(kX - 1, kY + 7), kBackground);
    EXPECT_EQ(g.Screen.Get(kX + 50, kY + 15), kBackground);
  }
}

TEST(PercentBarTest, PercentOutsideTheRangeStaysInsideTheFrame) {
  for (int percent : {-20, 150}) {
    Game g;
    SetUpBar(g);
    DrawPercentBar(g, kX, kY, percent, kNoExtra);
    EXPECT_EQ(g.Screen.Get(kX - 1, kY + 7), kBackground);
    EXPECT_EQ(g.Screen.Get(kX + 102, kY + 7), kBackground);
    EXPECT_EQ(g.Screen.Get(kX, kY + 7), kFull);
  }
}

TEST(PercentBarTest, LabelIsCentredOnTheBar) {
  struct Case {
    int percent, extra;
    const char* label;
  } cases[] = {{50, kNoExtra, " 50%"}, {100, 3, " 100% 3"}, {0, -4, " 0%-4"}};
  for (const Case& c : cases) {
    Game g;
    SetUpBar(g);
    DrawPercentBar(g, kX, kY, c.percent, c.extra);
    const int width = TextWidth(g, g.Screen, c.label);
    int left = INT_MAX, right = INT_MIN;
    for (int y = kY; y < kY + 15; ++y)
      for (int x = kX; x < kX + 102; ++x)
        if (g.Screen.Get(x, y) == QBColor(15)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_LE(left, right) << c.label;
    // The bar's middle is at 40 + 51 = 91, so a label 30 pixels wide starts at 76.
    const int start = kX + 51 - width / 2;  // within a pixel of the exact half
    EXPECT_GE(left, start - 1) << c.label;
    EXPECT_LT(right, start + width + 1) << c.label;
    EXPECT_EQ(g.Screen.TextY, kY + 1 + 13);  // printed on the line at y + 1
  }
}

}  // namespace
}  // namespace astrel
