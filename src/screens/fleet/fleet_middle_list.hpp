#pragma once
// The middle column of the fleet screen: the ships of a fleet, or a
// planet's shipyards, orbital buildings and the loose ships the player sees
// there. Its rows can be selected and dragged; the right column describes
// the row under the pointer, or else the current row.
namespace astrel {

struct Game;

// Notes the row under the pointer (HoverShipRow, and DragLabel and DragIcon
// unless a drag is under way) and the ship of the current row
// (SelectedShip), before the drawing.
void NoteMiddleListPointer(Game& g);
// Draws the column for what it shows now (the entry of the left list under
// the pointer, else the subject), with the right column. Returns where the
// list ends.
int DrawFleetMiddleList(Game& g);
// Where the list ends, without drawing or noting anything.
int FleetMiddleListBottom(Game& g);

// Icon32 column of the hull picture of ship s.
int HullPictureCell(const Game& g, int s);

}  // namespace astrel
