#pragma once
// Index checks the fleet, ship and colony rules share, so that no record,
// whatever it holds, sends them outside an array.
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

inline bool IsFleetSlot(int f) { return f >= 1 && f <= kMaxFleets; }
inline bool IsShipSlot(int s) { return s >= 1 && s <= kMaxShips; }
inline bool IsDesignSlot(int d) { return d >= 1 && d <= kDesignSlots; }

}  // namespace astrel
