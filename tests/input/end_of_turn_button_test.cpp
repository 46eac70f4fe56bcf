/*
 * Presses and releases the mouse through the handlers on the replay's game: a click at (600, 8)
 * closes an open message and advances Turn, while a release elsewhere leaves Turn alone.
 */
#include <gtest/gtest.h>

#include "input/mouse_dispatch.hpp"
#include "replay/replay.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// MouseButton goes back to 0 before HandleMouseUp, so the release handler runs with no button
// held.
void ClickCanvas(Game& g, int x, int y) {
  g.MouseX = x;
  g.MouseY = y;
  g.MouseButton = 1;
  HandleMouseDown(g);
  g.MouseButton = 0;
  HandleMouseUp(g);
}

TEST(EndOfTurnButton, ClosesAnyWindowAndAdvancesTheYear) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  ASSERT_EQ(g.Turn, 1);
  ShowMessage(g, "No More Fleets Available", "");
  ClickCanvas(g, 600, 8);
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.Turn, 2);
  EXPECT_EQ(g.CurrentScreen, 1);
}

TEST(EndOfTurnButton, SlidingOffBeforeTheReleaseEndsNoTurn) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  g.MouseX = 600;
  g.MouseY = 8;
  g.MouseButton = 1;
  HandleMouseDown(g);
  g.MouseX = 540;  // between the buttons
  g.MouseButton = 0;
  HandleMouseUp(g);
  EXPECT_EQ(g.Turn, 1);
}

}  // namespace
}  // namespace astrel
