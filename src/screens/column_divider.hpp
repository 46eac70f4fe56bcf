#pragma once
// The upright bar that parts the columns of the star map, the planet
// screen and the fleet screen: a wide strip and a narrow one beside it, the
// buffer's full height below the menu bar.
namespace astrel {

struct Game;

// The divider with its left edge at buffer x.
void DrawColumnDivider(Game& g, int x);

}  // namespace astrel
