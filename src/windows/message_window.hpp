#pragma once
// The message window: one or two lines telling the player why an order was
// refused; any click below the menu bar closes it.
#include "windows/window_table.hpp"

namespace astrel {

extern const WindowTable kMessageWindowTable;

struct Game;

void DrawMessageWindow(Game& g);

}  // namespace astrel
