#pragma once
// The hot area of the planet screen under the pointer, by mode.
namespace astrel {

struct Game;

// Sets HotIndex (grid cell, button, list row) and returns the id; 0 for
// nothing.
int PlanetHitTest(Game& g);

// The grid cell (1..121) under the pointer, 0 off the grid.
int GridCellUnderPointer(const Game& g);

}  // namespace astrel
