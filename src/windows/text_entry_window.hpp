#pragma once
// The text entry window: a one-line box in which a new name is typed over
// the name it replaces, its keys and the storing of the name. The window
// takes no clicks.
#include "draw/rect.hpp"
#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kTextEntryWindowTable;

// What a rename edits, by RenameKind; RenameTarget names which one.
inline constexpr int kRenamePlanet = 1;  // the planet RenameTarget
inline constexpr int kRenameDesign = 2;  // the design shown (ship slot 0)
inline constexpr int kRenameFleet = 3;   // the fleet RenameTarget
inline constexpr int kRenameShip = 4;    // the ship RenameTarget

inline constexpr int kMaxNameLength = 25;

// Opens the text entry window on the current name of what `kind` and
// `target` rename, with the caret at its end, typed over the name box `box`
// of the screen that starts it.
void StartRename(Game& g, int kind, int target, const Rect& box);
// A key while the window is open. True for an editing key (Backspace, Enter
// stores the name, Escape drops it, the arrows move the caret), which ends
// the key's handling; else the key is typed when it is a name's character,
// and keyCode becomes the character typed (a letter without Shift in small).
bool TextEntryKey(Game& g, int& keyCode, bool shift, bool ctrl, bool alt);
// Stores the typed name into what is being renamed and closes the window.
void CommitRename(Game& g);

// Where the box stands for the rename under way: over the name it edits, as
// the screen that started it placed it.
struct TextEntryPlace {
  int X = 0;
  int Y = 0;
};
TextEntryPlace TextEntryPosition(const Game& g);

void DrawTextEntryWindow(Game& g);

// The name box, with its top left corner at buffer (x, y): the window types
// into it, and the screens show it under every name the player may change.
void DrawNameBox(Game& g, int x, int y);

}  // namespace astrel
