#pragma once
// The figures panel: what a ship, or the design on show, is made of and
// what it can do, in the upper right corner. Ship 0 is the scratch ship
// holding the figures of the design on the design screen; a ship above 0 is
// a real ship.
namespace astrel {

struct Game;

// Draws the figures of ship `ship`; returns the y below its last line.
int DrawShipFiguresPanel(Game& g, int ship);

}  // namespace astrel
