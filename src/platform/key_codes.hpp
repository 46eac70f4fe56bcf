#pragma once
#include <SDL.h>

namespace astrel {

// The PC key number of an SDL key, 0 for keys the game has no number for.
int PcKeyCode(SDL_Keycode key);

}  // namespace astrel
