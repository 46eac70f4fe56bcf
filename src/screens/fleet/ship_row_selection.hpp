#pragma once
namespace astrel {

struct Game;

// A press on ship row HoverShipRow: a plain press makes it the current row
// alone; Ctrl adds it to or removes it from the selection; Shift selects
// the rows from the current row to it.
void SelectShipRows(Game& g);

}  // namespace astrel
