// A still screen goes to the display once; a click that changes it goes
// again, once, and the screen is still again after.
#include <gtest/gtest.h>

#include "platform/dummy_video.hpp"
#include "platform/scaled_window.hpp"
#include "replay/replay.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using StillScreen = testing::DummyVideo;

// The window's part of every tick, as the frame loop runs it.
void Ticks(Game& g, ScaledWindow& window, int n) {
  for (int i = 0; i < n; ++i) {
    OnTick(g);
    window.Present(g.Window);
  }
}

TEST_F(StillScreen, IsPresentedOnceUntilAClickChangesIt) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  ScaledWindow window("Astrel v2.0", 640, 400, 1, SDL_WINDOW_HIDDEN);

  Ticks(g, window, 50);
  EXPECT_EQ(window.Presents(), 1) << "a second of the still star map";

  // Bellis: the planet is selected and its panel shows.
  OnMouseMove(g, 54, 214);
  OnMouseDown(g, 1, 54, 214);
  OnMouseUp(g, 1, 54, 214);
  Ticks(g, window, 50);
  EXPECT_EQ(window.Presents(), 2);
}

}  // namespace
}  // namespace astrel
