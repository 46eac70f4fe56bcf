#pragma once
// Keys: F5 and F9, the keys handed to the text entry window while a name is
// typed, the key held for Shift and Ctrl clicks, and the hidden word that
// turns on the debug overlay.
#include "state/key_codes.hpp"
#include "state/window_state.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {

struct Game;

void OnKeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt);
void OnKeyUp(Game& g);

}  // namespace astrel
