// Where the window pieces land: every pixel of the stand-in sheet tells the
// sheet row it came from, so a pixel of the back buffer shows which piece
// of the sheet was copied there.
#include <gtest/gtest.h>

#include <cstdint>

#include "state/game.hpp"

#include "windows/list_layout.hpp"
#include "input/window_layer.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void UseRowNumberedSheets(Game& g) {
  g.MainBut = Surface(400, 260);
  for (int y = 0; y < 260; ++y)
    for (int x = 0; x < 400; ++x) g.MainBut.Set(x, y, static_cast<std::uint32_t>(y + 1));
  g.Screen = Surface(640, 374);
}

// The sheet row copied to buffer (x, y); -1 where nothing was copied.
int SheetRowAt(const Game& g, int x, int y) { return static_cast<int>(g.Screen.Get(x, y)) - 1; }

TEST(MessageWindowLayout, OneLineGetsOneEmptyRowBelowIt) {
  struct Case {
    const char* second;
    int bottomTop;  // first buffer row of the bottom edge
  };
  // H = 15: the title strip is 21 high from y 100, text rows start at 121.
  const Case cases[] = {{"", 151}, {"material box", 166}, {"   ", 151}};
  for (const Case& c : cases) {
    Game g;
    UseRowNumberedSheets(g);
    ShowMessage(g, "Only Materials can be used in the", c.second);
    DrawWindowLayer(g);
    EXPECT_EQ(SheetRowAt(g, 131, 100), 77) << c.second;
    EXPECT_EQ(SheetRowAt(g, 131, 121), 80) << c.second;
    EXPECT_EQ(SheetRowAt(g, 131, c.bottomTop - 15), 80) << "the empty row " << c.second;
    EXPECT_EQ(SheetRowAt(g, 131, c.bottomTop), 171) << c.second;
    EXPECT_EQ(SheetRowAt(g, 131, c.bottomTop + 5), 176) << c.second;
    EXPECT_EQ(SheetRowAt(g, 131, c.bottomTop + 6), -1) << c.second;
    EXPECT_EQ(SheetRowAt(g, 357, c.bottomTop), 171) << "the right edge " << c.second;
  }
}

TEST(ListLayout, RowsStackUnderTheTitleAndTheHoveredRowIsHighlighted) {
  Game g;
  UseRowNumberedSheets(g);
  const int h = ListRowHeight(g);
  ASSERT_EQ(h, 15);
  // The pointer over row 1 (canvas y strictly between 124 + 2H and 124 + 3H).
  g.MouseX = 200;
  g.MouseY = 124 + 2 * h + 1;
  const int hovered = DrawListWindow(g, "Select Which Fleet", {"One", "Two", "Three"});
  EXPECT_EQ(hovered, 1);
  EXPECT_EQ(SheetRowAt(g, 121, 106 + h), 80) << "row 0";
  EXPECT_EQ(SheetRowAt(g, 123, 106 + 2 * h), 177) << "row 1 highlighted";
  EXPECT_EQ(SheetRowAt(g, 121, 106 + 2 * h), 80) << "the highlight leaves the row's left edge";
  EXPECT_EQ(SheetRowAt(g, 123, 106 + 3 * h), 80) << "row 2";
  EXPECT_EQ(SheetRowAt(g, 121, 106 + 4 * h), 171) << "bottom edge";
  g.MouseY = 124 + 2 * h;  // on the border between rows 0 and 1: neither
  EXPECT_EQ(ListRowUnderPointer(g, 3), -1);
  g.MouseY = 124 + 2 * h + 1;
  g.MouseX = 128;
  EXPECT_EQ(ListRowUnderPointer(g, 3), -1);
  g.MouseX = 129;
  EXPECT_EQ(ListRowUnderPointer(g, 3), 1);
}

}  // namespace
}  // namespace astrel
