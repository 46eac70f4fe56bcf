#pragma once
// The message window: one or two lines telling the player why an order was
// refused; any click below the menu bar closes it.
namespace astrel {

struct Game;

void DrawMessageWindow(Game& g);

}  // namespace astrel
