// Ticks are left out only where they would change nothing: on every screen
// the frame loop calls still, a second of ticks without input leaves the
// picture and every record (but the tick count) as they were; the screens
// that move by themselves are the ones it calls moving.
#include "shell/still_frames.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "replay/replay.hpp"
#include "save/state_dump.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

struct StillCase {
  const char* what;
  const char* script;  // replay lines from a fresh game
  bool moves;
};

// A click as the window delivers it, and the frames after it.
#define CLICK(x, y) "move " #x " " #y "\ndown " #x " " #y " 1\nup " #x " " #y " 1\ntick 2\n"

class StillScreens : public ::testing::TestWithParam<StillCase> {};

nlohmann::json WithoutTickCount(const Game& g) {
  nlohmann::json dump = DumpGame(g);
  dump.erase("TickCount");
  return dump;
}

TEST_P(StillScreens, ASecondWithoutInputChangesNothingWhereTheFrameIsCalledStill) {
  const StillCase c = GetParam();
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream script(c.script);
  replay.Run(script);
  Game& g = replay.GameState();
  EXPECT_EQ(FrameMoves(g), c.moves) << c.what;
  if (c.moves) return;
  const Surface before = g.Window;
  const nlohmann::json state = WithoutTickCount(g);
  for (int i = 0; i < 50; ++i) OnTick(g);
  EXPECT_EQ(g.Window.Pixels, before.Pixels) << c.what;
  EXPECT_EQ(WithoutTickCount(g), state) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StillScreens,
    ::testing::Values(StillCase{"the star map", "tick 2\n", false},
                      StillCase{"the star map with Bellis chosen", CLICK(54, 214), false},
                      StillCase{"New Terra with its defence markers", CLICK(90, 8), true},
                      StillCase{"a planet without defences", CLICK(54, 214) CLICK(90, 8), false},
                      StillCase{"the fleets", CLICK(160, 8), false},
                      StillCase{"the research screen's bubbles", CLICK(230, 8), true},
                      StillCase{"the design screen", CLICK(300, 8), false},
                      StillCase{"the reports", CLICK(360, 8), false},
                      StillCase{"the combat display", CLICK(430, 8), true},
                      StillCase{"a name being typed", CLICK(54, 214) CLICK(90, 8) CLICK(120, 34), true},
                      StillCase{"a button held", "move 54 214\ndown 54 214 1\ntick 2\n", true}));

TEST(StillFrames, DrawsAfterInputAfterAChangeAndWhenTheClocksSecondTurns) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  const Game& g = replay.GameState();
  StillFrames still;
  EXPECT_TRUE(still.MustDraw(g, 10)) << "the first frame";
  still.Drawn(true, 10);
  EXPECT_TRUE(still.MustDraw(g, 10)) << "a change settles";
  still.Drawn(false, 10);
  EXPECT_FALSE(still.MustDraw(g, 10));
  EXPECT_TRUE(still.MustDraw(g, 11)) << "the clock seeds what a frame draws";
  still.Drawn(false, 11);
  still.OnInput();
  EXPECT_TRUE(still.MustDraw(g, 11));
}

}  // namespace
}  // namespace astrel
