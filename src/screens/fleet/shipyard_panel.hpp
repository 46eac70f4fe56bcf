#pragma once
// The right column for a shipyard: its figures, its queue of orders with
// their progress, and the rows that form a new fleet or order a ship of one
// of the player's designs.
namespace astrel {

struct Game;

// Draws (draw) or hit-tests (not draw) the panel of the yard in building
// slot b on planet p; the arrows take clicks only when `interactive`. The
// hit test returns the hot area under the pointer (0, "New Fleet", a design
// row with HotIndex = its design slot, the down arrow, or a queue arrow with
// HotIndex = the order) and drawing returns 0.
int ShipyardPanel(Game& g, int p, int b, bool interactive, bool draw);

}  // namespace astrel
