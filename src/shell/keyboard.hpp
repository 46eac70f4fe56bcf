#pragma once
// Keys: typing a new name in the text entry window, the key held for Shift
// and Ctrl clicks, and the hidden word that turns on the debug overlay.
namespace astrel {

struct Game;

// Key codes of the standard PC keyboard numbering.
enum KeyCode : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyCtrl = 17,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyRight = 39,
};

inline constexpr int kWindowTextEntry = 7;
inline constexpr int kMaxNameLength = 25;

void OnKeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt);
void OnKeyUp(Game& g);
// Stores the typed name into what is being renamed and closes the window.
void CommitRename(Game& g);

}  // namespace astrel
