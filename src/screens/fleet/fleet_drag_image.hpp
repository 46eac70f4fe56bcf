#pragma once
// The ships being dragged, drawn on the window at the pointer.
namespace astrel {

struct Game;

// One hull picture per dragged row, stacked down and to the right of the
// pointer, the name of the row under it, and a sign while nothing below
// the pointer would take the ships.
void DrawFleetDragImage(Game& g);

}  // namespace astrel
