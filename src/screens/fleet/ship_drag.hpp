#pragma once
// Ship rows dragged off the fleet screen's middle list: the row the drag
// began on (DragRow) and the other selected rows (ShipSelection).
#include <vector>

namespace astrel {

struct Game;

// The ships under the dragged rows, all found before any of them moves;
// `first` is the ship of the row the drag began on, 0 for none.
std::vector<int> DraggedShips(Game& g, int& first);
// Dropped on the row of planet q: the ships lie at q, and a colony ship
// the drag began on offers the colonise window.
void DropShipsOnPlanet(Game& g, int q);
// Dropped on the row of fleet `fleet`: the ships join it.
void DropShipsOnFleet(Game& g, int fleet);

}  // namespace astrel
