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

// Where the screen showing the panel puts it and what it lists: the panel
// knows no screen's state.
struct FiguresView {
  int Top = 0;            // the panel's top, which the design screen scrolls
  bool Scrolled = false;  // the component list then stops at the panel's foot
  // For ship 0, the design on show whose components are listed.
  int SummaryRace = 0, SummarySlot = 0;
};

// The panel unscrolled, as the fleet screen shows a ship.
FiguresView ShipFiguresView();

// Draws the figures of ship `ship`; returns the y below its last line.
int DrawShipFiguresPanel(Game& g, int ship, const FiguresView& view);

// The top of the colony button of ship `ship` in the panel placed by `view`
// (the drawing and the click both place it here); 0 when the panel shows no
// colony button.
int ColonyButtonTop(Game& g, int ship, const FiguresView& view);

}  // namespace astrel
