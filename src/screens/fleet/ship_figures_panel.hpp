#pragma once
// The figures panel: a ship's (or, for ship slot 0, the design on show's)
// hull, name, figures and components, in the upper right corner. A ship
// that can found a colony gets the colony button.
namespace astrel {

struct Game;

// Draws the panel for ship slot s; returns the y below its last line.
int DrawShipFiguresPanel(Game& g, int s);

}  // namespace astrel
