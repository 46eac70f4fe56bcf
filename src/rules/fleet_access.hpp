#pragma once
// Index checks the fleet, ship and colony rules share, so that no record,
// whatever it holds, sends them outside an array.
#include "state/game.hpp"
#include "state/planet_index.hpp"
#include "state/race_index.hpp"

namespace astrel {

inline bool IsFleetSlot(int f) { return f >= 1 && f <= kMaxFleets; }
inline bool IsShipSlot(int s) { return s >= 1 && s <= kMaxShips; }
inline bool IsDesignSlot(int d) { return d >= 1 && d <= kDesignSlots; }

// The fleet slot f when it holds a fleet, else nullptr.
inline const Fleet* FleetInUse(const Game& g, int f) {
  return IsFleetSlot(f) && g.Fleets[f].InUse ? &g.Fleets[f] : nullptr;
}

}  // namespace astrel
