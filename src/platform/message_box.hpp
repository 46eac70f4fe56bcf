#pragma once
// A message box of the game's own, for a failure at start-up where the
// system's message box cannot be shown (an X server without the core fonts
// it asks for, no dialog program): a small window with the message and OK,
// drawn with the game's font. Closed by OK, Return, Escape, Space or the
// window's close button.
#include <string>

namespace astrel {

// False when not even this window can be had (no display, no font).
bool ShowOwnMessageBox(const std::string& title, const std::string& message);

}  // namespace astrel
