#pragma once
// The planet's 11 by 11 building grid on the right of the screen.
namespace astrel {

struct Game;

// The building under the pointer (HoverBuilding), found the way the grid
// draws it: a building standing on its own cell, the pointer inside it.
int BuildingUnderPointer(const Game& g);

// The cells with their buildings, ground tiles, state markers, progress
// bars, the selection frame and the pollution markers.
void DrawGrid(Game& g);

// Width (0..30) of the progress bar under the building on slot b; 0 for a
// building without work.
int GridBarWidth(Game& g, int b);

}  // namespace astrel
