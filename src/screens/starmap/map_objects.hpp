#pragma once
// Index guards for the objects the star map shows: whatever the records
// hold, the map only ever looks inside the arrays.

#include "rules/fleet_access.hpp"
#include "state/game.hpp"

namespace astrel {

inline bool IsRace(int r) { return r >= 1 && r <= kMaxRaces; }

// The fleet slot f when it holds a fleet, else nullptr.
inline const Fleet* FleetInUse(const Game& g, int f) {
  return IsFleetSlot(f) && g.Fleets[f].InUse ? &g.Fleets[f] : nullptr;
}

}  // namespace astrel
