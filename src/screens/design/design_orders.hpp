#pragma once
// The player's edits of the design on show (SelectedDesign), as the design
// screen and its pop-up windows give them: the design rules do the edit, and
// what the design screen shows and what the player is told follow here.
namespace astrel {

struct Game;

// The dragged component let go on hot area `hotArea` (row: its slot row);
// it stays in hand only when the drop was refused.
void DropDraggedComponent(Game& g, int hotArea, int row);
// A new design from source; it becomes HotDesign. Returns its slot, or 0
// when every slot is in use (the player is told).
int CreatePlayerDesign(Game& g, bool copy, int source);
// The design on show goes; the first design is shown instead.
void DeleteSelectedDesign(Game& g);

}  // namespace astrel
