#pragma once
// Keys: typing a new name in the text entry window, the key held for Shift
// and Ctrl clicks, and the hidden word that turns on the debug overlay.
#include "state/key_codes.hpp"
#include "state/window_state.hpp"

namespace astrel {

struct Game;

inline constexpr int kMaxNameLength = 25;

void OnKeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt);
void OnKeyUp(Game& g);
// Stores the typed name into what is being renamed and closes the window.
void CommitRename(Game& g);

}  // namespace astrel
