#pragma once
// The figures panel of the fleet and design screens: what a ship, or the
// design on show, is made of and what it can do, in the upper right
// corner. Ship 0 is the scratch ship holding the figures of the design on
// the design screen; a ship above 0 is a real ship, and one that can found
// a colony gets the colony button.
#include <vector>

#include "screens/label_lines.hpp"

namespace astrel {

struct Game;

// The lines under "Size" of ship `ship` ("Class" down to "Defence Bonus"),
// none for a ship the player has not seen.
std::vector<LabelLine> FigureLines(const Game& g, int ship);

// Draws the figures of ship `ship`; returns the y below its last line.
int DrawShipFiguresPanel(Game& g, int ship);

// The component list of the design on show: the one pointed at in a list of
// the design screen, else the selected design of the race on show.
// Returns the race whose design was listed.
int BuildShownDesignSummary(Game& g);

}  // namespace astrel
