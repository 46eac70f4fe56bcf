#pragma once
// The text entry window: a one-line box in which a new name is typed over
// the name it replaces. The keys are the keyboard's; the window takes no
// clicks.
#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kTextEntryWindowTable;

// What a rename edits, by RenameKind.
inline constexpr int kRenamePlanet = 1;  // CurrentPlanet
inline constexpr int kRenameDesign = 2;  // the design shown (ship slot 0)
inline constexpr int kRenameFleet = 3;   // MapFleet
inline constexpr int kRenameShip = 4;    // SelectedShip

// Opens the text entry window on the current name of what `kind` renames,
// with the caret at its end.
void StartRename(Game& g, int kind);

// Where the box stands for the rename under way: over the name it edits.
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
