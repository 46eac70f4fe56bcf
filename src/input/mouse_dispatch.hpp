#pragma once
// What a press, a held button and a release do: the menu bar first, then the
// open pop-up window or the current screen.
namespace astrel {

struct Game;

// Called by the mouse events after the pointer state is stored.
void HandleMouseDown(Game& g);
void HandleMouseUp(Game& g);
// Called on every tick; does nothing unless a button is held.
void HandleHeldButton(Game& g);
// The wheel turned by `notches` (positive up): the open window's list or
// the screen's list under the pointer moves, never while a button is held.
void HandleWheel(Game& g, int notches);

}  // namespace astrel
