#pragma once
namespace astrel {

struct Game;

// The menu bar, the borders, the junction pieces of the current screen's
// dividers and the pressed look of the button held, drawn on the window.
void DrawFrame(Game& g);

}  // namespace astrel
