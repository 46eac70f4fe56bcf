#pragma once
// The message window: one or two lines telling the player why an order was
// refused; any click below the menu bar closes it.
#include "rules/outcome.hpp"
#include "windows/window_table.hpp"

namespace astrel {

extern const WindowTable kMessageWindowTable;

struct Game;

void DrawMessageWindow(Game& g);

// Tells the player what an order came to, when there is anything to tell.
void ShowOutcome(Game& g, const Outcome& outcome);

}  // namespace astrel
