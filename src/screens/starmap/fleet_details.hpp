#pragma once
// The details block of a fleet: name, ships, speed and range, where it is
// and where it goes. Drawn by the star map's column and the fleet screen.
namespace astrel {

struct Game;

// Prints the block from y = top between x = left and x = right, the name
// centred between them when `centred`. Draws nothing for a free slot.
void DrawFleetDetails(Game& g, int f, int left, int right, bool centred, int top);

}  // namespace astrel
