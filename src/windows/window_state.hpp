#pragma once
// Opening and closing the one pop-up window over the screens.
#include <string>

namespace astrel {

struct Game;

// Pop-up windows by OpenWindow.
inline constexpr int kWindowMessage = 6;

// Shows the two-line message window.
void ShowMessage(Game& g, const std::string& line1, const std::string& line2);
// Closes any pop-up window.
void CloseWindow(Game& g);

}  // namespace astrel
