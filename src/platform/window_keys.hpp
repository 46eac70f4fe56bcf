#pragma once
// The keys that belong to the window, not to the game: F11 and Alt+Enter
// switch between the window and the desktop's whole screen. They work at
// any moment, also while a name is typed or something is dragged, and the
// game never sees them, neither pressed nor let go.
#include <SDL.h>

#include <set>

namespace astrel {

// True for a first press (not a key's repeat) of F11 or of Enter with Alt.
bool TogglesFullscreen(const SDL_KeyboardEvent& key);

// Remembers the keys the window took, so that their release is the
// window's too; every other key goes to the game.
class WindowKeys {
 public:
  // True when the event is the window's: a fullscreen key pressed (then
  // *toggle is set), or the repeat or release of one.
  bool Take(const SDL_Event& e, bool* toggle);

 private:
  std::set<SDL_Scancode> held_;
};

}  // namespace astrel
