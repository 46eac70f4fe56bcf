#pragma once
#include "screens/screen.hpp"

namespace astrel {

extern const ScreenTable kFleetScreenTable;

// The renames the fleet screen starts: of the fleet on show, over its name
// above its ships, and of the ship of the current row, in the figures panel.
void StartFleetRename(Game& g);
void StartShipRename(Game& g);

}  // namespace astrel
