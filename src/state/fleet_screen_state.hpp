#pragma once
// What the fleet screen keeps while it shows: the rows selected and the
// current row, the ship that row holds, how far each of its three lists is
// scrolled, the row under the pointer and the drag under way. Game holds it
// and saves write it; only the fleet screen's folder names it.
#include <string>
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct FleetScreenState {
  std::vector<Integer> ShipSelection;  // 0..32 while the fleet screen is open
  Integer SelectedShip = 0;            // the ship of the current row, 0 for none
  Integer ShipRow = 0;                 // the current row of the middle list
  Integer FleetListScroll = 0, ShipListScroll = 0, YardListScroll = 0;
  Integer HoverShipRow = 0;
  Integer DragRow = 0, DragIcon = 0;
  std::string DragLabel;
};

}  // namespace astrel
