/*
 * Feeds wheel events with a signed y and a direction flag to WheelNotches and checks that a
 * flipped event has its sign turned back: -2 flipped gives 2, while -3 normal stays -3.
 */
#include <gtest/gtest.h>

#include "platform/wheel_notches.hpp"

namespace astrel {
namespace {

TEST(WheelNotches, UpIsPositiveWhicheverWayTheSystemReportsIt) {
  const struct {
    Sint32 y;
    Uint32 direction;
    int notches;
  } cases[] = {
      {1, SDL_MOUSEWHEEL_NORMAL, 1},   {-3, SDL_MOUSEWHEEL_NORMAL, -3},
      {1, SDL_MOUSEWHEEL_FLIPPED, -1}, {-2, SDL_MOUSEWHEEL_FLIPPED, 2},
      {0, SDL_MOUSEWHEEL_NORMAL, 0},
  };
  for (const auto& c : cases) {
    SDL_MouseWheelEvent wheel{};
    wheel.y = c.y;
    wheel.direction = c.direction;
    EXPECT_EQ(WheelNotches(wheel), c.notches) << c.y << " " << c.direction;
  }
}

}  // namespace
}  // namespace astrel
