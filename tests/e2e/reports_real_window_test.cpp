// The reports and combat screens played in a real window: the scout sent to
// Aldara, five years gone by, then the fleet, events and planet tabs and the
// combat display. After every step the window shows exactly what the replay
// tool draws for the same input; the game's clock stands still, as the
// replay's does, because it seeds the combat display's flashes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/real_window.hpp"
#include "replay/replay.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::DifferentPixels;
using testing::GameClock;

const std::vector<testing::ClickStep> kSteps = {
    {"select the scout", 87, 305, 300},
    {"send the scout to Aldara", 164, 344, 300},
    {"end of turn 1", 600, 8, 2000},
    {"end of turn 2", 600, 8, 2000},
    {"end of turn 3", 600, 8, 2000},
    {"end of turn 4", 600, 8, 2000},
    {"end of turn 5", 600, 8, 2000},
    {"open the reports on the fleet tab", 363, 8, 300},
    {"the events tab", 50, 37, 300},
    {"the planet tab", 117, 37, 300},
};

// How many frames after the click the window's picture is, found by
// drawing the replay's frames one after another; -1 when none of the first
// `frames` matches.
int FrameShown(Replay& replay, const Surface& shown, int& frame, int frames) {
  for (; frame < frames; ++frame) {
    if (DifferentPixels(replay.GameState().Window, shown) == 0) return frame;
    replay.RunLine("tick", 0);
  }
  return -1;
}

TEST(ReportsRealWindow, TheReportsAndTheCombatDisplayLookTheSameAsInTheReplay) {
  testing::RealWindow window(800, 600, GameClock::StoppedAtMidnight);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  const std::string script = testing::ClickAsInTheReplay(window, kSteps);

  // The combat display moves on every tick: each picture the window shows
  // is one of the replay's frames, and later pictures are later frames.
  window.Click(429, 8);
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script + testing::ReplayBareClick(429, 8));
  replay.Run(in);
  int frame = 0;
  for (int look = 0; look < 3; ++look) {
    window.Settle(200);
    const int found = FrameShown(replay, window.Canvas(), frame, 20000);
    EXPECT_GE(found, 1) << "picture " << look << " is no frame of the replay's display";
    if (found < 0) break;
  }
  const Game& g = replay.GameState();
  EXPECT_EQ(g.CurrentScreen, kCombatScreen);
  EXPECT_GT(g.CombatScreen.MoverX, 0);
}

}  // namespace
}  // namespace astrel
