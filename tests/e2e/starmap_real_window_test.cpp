// A first turn played in a real window: select a planet, then the scout,
// send it to a planet in range and end the turn a few times. After every
// step the window shows exactly what the replay tool draws for the same
// input.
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
using testing::ReplayCanvas;

struct Step {
  const char* what;
  int x, y;     // canvas pixels of the click
  int settleMs; // how long the window needs to finish the click's work
};

// The shipped map: Bellis, the scout beside New Terra, Aldara (within the
// scout's range of 12 light years) and "END OF TURN".
const std::vector<Step> kSteps = {
    {"select Bellis", 54, 214, 300},
    {"select the scout", 87, 305, 300},
    {"send the scout to Aldara", 164, 344, 300},
    {"end of turn 1", 600, 8, 3000},
    {"end of turn 2", 600, 8, 3000},
    {"end of turn 3", 600, 8, 3000},
};

TEST(StarMapRealWindow, AFirstTurnLooksTheSameAsInTheReplay) {
  testing::RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  std::string script;
  for (const Step& step : kSteps) {
    window.Click(step.x, step.y);
    window.Settle(step.settleMs);
    script += testing::ReplayClick(step.x, step.y);
    const Surface expected = ReplayCanvas(script);
    EXPECT_EQ(DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << step.what;
  }

  // The same pixels, and the pictures show a game that has moved on: three
  // years later the scout is on its way to Aldara.
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  const Game& g = replay.GameState();
  EXPECT_EQ(g.Turn, 4);
  EXPECT_EQ(g.Fleets[1].Destination, 3);
  EXPECT_EQ(g.Fleets[1].Status, 2);
  EXPECT_EQ(g.MapFleet, 1);
}

}  // namespace
}  // namespace astrel
