#pragma once
// The game's own icon on its window (_NET_WM_ICON on X11), the same
// picture the desktop menu shows.
#include <SDL.h>

namespace astrel {

void SetGameIcon(SDL_Window* window);

}  // namespace astrel
