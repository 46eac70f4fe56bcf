#pragma once
// Opening and closing the one pop-up window over the screens.
#include <string>

namespace astrel {

struct Game;

// Pop-up windows by OpenWindow; 0 is none. Kinds 2 and 3, and any kind
// above 11, draw nothing and take no clicks.
inline constexpr int kWindowPick = 1;             // one object of several on the map
inline constexpr int kWindowDesignOptions = 4;
inline constexpr int kWindowComponentSubType = 5;
inline constexpr int kWindowMessage = 6;
inline constexpr int kWindowTextEntry = 7;         // typing a new name
inline constexpr int kWindowShipSize = 8;
inline constexpr int kWindowColonise = 9;
inline constexpr int kWindowBuildingSubType = 10;
inline constexpr int kWindowHelp = 11;             // the help page, over the whole view

// Opens the pop-up window of `kind` at the top of its list.
void OpenWindow(Game& g, int kind);
// Shows the two-line message window.
void ShowMessage(Game& g, const std::string& line1, const std::string& line2);
// Closes any pop-up window.
void CloseWindow(Game& g);

}  // namespace astrel
