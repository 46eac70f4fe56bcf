#pragma once
// The help page (F1, or the "?" on the menu bar): the controls of every
// screen, the colours and saving, over the whole view until any click or
// key.
#include "windows/window_table.hpp"

namespace astrel {

struct Game;

void OpenHelpPage(Game& g);

extern const WindowTable kHelpPageTable;

}  // namespace astrel
