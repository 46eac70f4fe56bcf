#pragma once
// The component panel: what the component under the pointer is and does,
// in the upper right corner of the design screen.
namespace astrel {

struct Game;

// Draws the description of component `id`; returns the y below its last
// line (nothing is drawn for an ID that names no component).
int DrawComponentPanel(Game& g, int id);

}  // namespace astrel
