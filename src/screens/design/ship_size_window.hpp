#pragma once
// The ship size window: the hull sizes a prototype design can take.
#include <vector>

#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kShipSizeWindowTable;

// The sizes of the rows shown, top row first.
std::vector<int> ShipSizeRows(const Game& g);

}  // namespace astrel
