#pragma once
// The right column for a shipyard: its figures, its queue of orders with
// their progress, and the rows that form a new fleet or order a ship of one
// of the player's designs.
namespace astrel {

struct Game;

// Draws the panel of the yard in building slot b on planet p; its list
// arrows show only when `interactive`.
void DrawShipyardPanel(Game& g, int p, int b, bool interactive);
// The hot area of the panel under the pointer: 0, "New Fleet", a design row
// with HotIndex = its design slot, the down arrow, or a queue arrow with
// HotIndex = the order. Drawing and hit test place the panel alike.
int HitTestShipyardPanel(Game& g, int p, int b);

}  // namespace astrel
