// Clicks and keys while the end of turn's progress window runs are dropped:
// a second click on "END OF TURN" plays no second turn, and the debug word
// typed meanwhile turns nothing on.
#include <gtest/gtest.h>

#include <string>

#include "e2e/real_window.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::DifferentPixels;
using testing::ReplayCanvas;

const std::string kEndOfTurn = testing::ReplayClick(600, 8);

TEST(EndOfTurnRealWindow, AClickDuringTheProgressWindowPlaysNoSecondTurn) {
  testing::RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  window.Click(600, 8);
  // The turn pauses eleven times for 100 ms; this lands in the middle.
  window.Settle(300);
  window.Click(600, 8);
  window.Keys("q u i r k");
  window.Settle(2000);

  const Surface oneTurn = ReplayCanvas(kEndOfTurn);
  const Surface shown = window.CanvasOnceLike(oneTurn);
  EXPECT_EQ(DifferentPixels(shown, oneTurn), 0) << "the window shows the year after one turn";
  EXPECT_NE(DifferentPixels(shown, ReplayCanvas(kEndOfTurn + kEndOfTurn)), 0);
  EXPECT_EQ(window.Close(), 0);
}

}  // namespace
}  // namespace astrel
