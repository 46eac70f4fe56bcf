#include "platform/wheel_notches.hpp"

namespace astrel {

int WheelNotches(const SDL_MouseWheelEvent& wheel) {
  // "Natural" scrolling reports the turn mirrored; the list still follows
  // the fingers' direction as the system shows it everywhere else.
  return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
}

}  // namespace astrel
