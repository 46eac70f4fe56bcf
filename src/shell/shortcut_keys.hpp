#pragma once
// The keys that stand for clicks outside the text entry: 1 to 7 the menu's
// screens, Enter "END OF TURN", Escape closes a pop-up window, Page Up and
// Page Down the previous and next planet or fleet.
namespace astrel {

struct Game;

// True when `keyCode` was one of them; its click has then been made.
bool HandleShortcutKey(Game& g, int keyCode, bool shift, bool ctrl, bool alt);

}  // namespace astrel
