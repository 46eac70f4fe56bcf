#pragma once
// The shipped game on the design screen, played with the mouse in canvas
// pixels, a frame drawn after every step as in the window.
#include <gtest/gtest.h>

#include <memory>

#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/pointer.hpp"

namespace astrel::testing_design {

// Places on the shipped game's design screen, canvas pixels.
struct Point {
  int X, Y;
};
inline constexpr Point kDesignsTab{460, 236};
inline constexpr Point kComponentsTab{520, 236};
inline constexpr Point kEnemiesTab{590, 236};
inline constexpr Point kListDownArrow{623, 384};
inline constexpr Point kNameLine{520, 40};
inline constexpr Point kSizeButton{617, 75};
inline constexpr Point kSubTypeButton{520, 252};
inline constexpr Point kAway{300, 300};  // on the hull, off every slot row
// The design list's row n (0 = top) while the list is not scrolled.
constexpr Point ListRow(int n) { return {450, 270 + 40 * n}; }
// Palette cell `col`, `line` of tab 1.
constexpr Point PaletteCell(int col, int line) { return {451 + 33 * col, 280 + 33 * line}; }
// The material box.
inline constexpr Point kMaterialBox{35, 320};
// Row `k` of the first option of a list window (the rows start at y 139).
constexpr Point WindowRow(int k) { return {240, 146 + 15 * k}; }

class DesignScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    game = testing::StartShippedGame();
    Click(290, 8);  // the menu bar's design button
    ASSERT_EQ(g().CurrentScreen, kDesignScreen);
  }

  Game& g() { return *game; }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) OnTick(g());
  }
  void Move(int x, int y) { testing::PlayMove(g(), x, y); }
  void Move(Point p) { Move(p.X, p.Y); }
  void Down(int x, int y, int button = 1) { testing::PlayPress(g(), x, y, button); }
  void Up(int x, int y, int button = 1) { testing::PlayRelease(g(), x, y, button); }
  // A click held down for a frame.
  void Click(int x, int y, int button = 1) {
    Down(x, y, button);
    Up(x, y, button);
  }
  void Click(Point p, int button = 1) { Click(p.X, p.Y, button); }
  void Drag(Point from, Point to) {
    Down(from.X, from.Y);
    Move((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Move(to);
    Up(to.X, to.Y);
  }

  // A prototype in a free slot, made from the "Create New Design" row, and
  // selected: scrolls the list down to the row and clicks it.
  int CreateDesignFromList() {
    Down(kListDownArrow.X, kListDownArrow.Y, 2);
    Tick(50);
    Up(kListDownArrow.X, kListDownArrow.Y, 2);
    Click(450, 369);
    return g().SelectedDesign;
  }

  std::unique_ptr<Game> game;
};

}  // namespace astrel::testing_design
