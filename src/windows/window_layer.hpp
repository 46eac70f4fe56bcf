#pragma once
namespace astrel {

struct Game;

// Draws the open pop-up window into the back buffer.
void DrawWindowLayer(Game& g);

}  // namespace astrel
