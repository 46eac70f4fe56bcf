// The game in a real window shows exactly what the replay tool draws for the
// same input, and the pointer arrives in canvas pixels at every scale.
#include <gtest/gtest.h>

#include <sstream>

#include "e2e/real_window.hpp"
#include "replay/replay.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::DifferentPixels;
using testing::ReplayCanvas;


// Typing the debug word turns on the overlay, which prints MouseX and MouseY.
const char* kDebugWordScript =
    "key 81\nkeyup\nkey 85\nkeyup\nkey 73\nkeyup\nkey 82\nkeyup\nkey 75\nkeyup\n";

struct ScaleCase {
  int screenWidth, screenHeight, scale;
};

class RealWindowAtScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RealWindowAtScale, AClickArrivesInCanvasPixelsAndTheWindowShowsTheReplaysPixels) {
  const ScaleCase c = GetParam();
  testing::RealWindow window(c.screenWidth, c.screenHeight);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  EXPECT_EQ(window.ClientWidth(), 640 * c.scale);
  EXPECT_EQ(window.ClientHeight(), 400 * c.scale);

  window.Keys("q u i r k");
  window.Click(100, 50);
  window.Settle();
  const Surface expected =
      ReplayCanvas(std::string(kDebugWordScript) + "move 100 50\ndown 100 50 1\nup 100 50 1\ntick 2\n");
  const Surface shown = window.CanvasOnceLike(expected);
  EXPECT_EQ(DifferentPixels(shown, expected), 0);
  EXPECT_EQ(window.Close(), 0) << "closing the window ends the game with status 0";
}

INSTANTIATE_TEST_SUITE_P(Scales, RealWindowAtScale,
                         ::testing::Values(ScaleCase{800, 600, 1}, ScaleCase{1600, 1000, 2},
                                           ScaleCase{2000, 1250, 3}));

}  // namespace
}  // namespace astrel
