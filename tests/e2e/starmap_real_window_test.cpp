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

// The shipped map: Bellis, the scout beside New Terra, Aldara (within the
// scout's range of 12 light years) and "END OF TURN".
const std::vector<testing::ClickStep> kSteps = {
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
  const std::string script = testing::ClickAsInTheReplay(window, kSteps);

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
