#pragma once
namespace astrel {

struct Game;

// Draws the open pop-up window into the back buffer, over the screen.
void DrawWindowLayer(Game& g);
// The hot area of the open window under the pointer (it takes every click
// below the menu bar while open); 0 for nothing. Kinds without hot areas
// give 0, so they block the screen until something closes them.
int WindowHitTest(Game& g);

}  // namespace astrel
