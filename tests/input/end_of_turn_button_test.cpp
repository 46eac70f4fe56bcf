/*
 * Plays END OF TURN clicks at canvas (600, 8) on a newly loaded game and reads the turn, the open
 * window and the screen afterwards.
 */
#include <gtest/gtest.h>

#include "replay/replay.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"
#include "support/pointer.hpp"

namespace astrel {
namespace {

using testing::Click;
using testing::Press;
using testing::Release;

TEST(EndOfTurnButton, ClosesAnyWindowAndAdvancesTheYear) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  ASSERT_EQ(g.Turn, 1);
  ShowMessage(g, "No More Fleets Available", "");
  Click(g, 600, 8);
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.Turn, 2);
  EXPECT_EQ(g.CurrentScreen, 1);
}

TEST(EndOfTurnButton, SlidingOffBeforeTheReleaseEndsNoTurn) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  Press(g, 600, 8);
  // At x 540 the pointer is in the gap from 528 to 573, where the menu bar's hit test answers 0.
  Release(g, 540, 8);  // between the buttons
  EXPECT_EQ(g.Turn, 1);
}

}  // namespace
}  // namespace astrel
