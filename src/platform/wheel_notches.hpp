#pragma once
// The wheel event in the game's terms: whole notches, positive away from
// the player (up the list), whichever way the system reports it.
#include <SDL.h>

namespace astrel {

int WheelNotches(const SDL_MouseWheelEvent& wheel);

}  // namespace astrel
