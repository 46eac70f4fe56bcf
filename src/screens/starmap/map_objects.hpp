#pragma once
// Index guards for the objects the star map shows: whatever the records
// hold, the map only ever looks inside the arrays.
#include <algorithm>

#include "rules/fleet_access.hpp"
#include "state/game.hpp"

namespace astrel {

// Planets 1..this are on the map.
inline int MapPlanetCount(const Game& g) {
  const int stored = static_cast<int>(g.Planets.size()) - 1;
  return std::max(0, std::min<int>(g.PlanetCount, stored));
}

inline bool IsRace(int r) { return r >= 1 && r <= kMaxRaces; }

// The fleet slot f when it holds a fleet, else nullptr.
inline const Fleet* FleetInUse(const Game& g, int f) {
  return IsFleetSlot(f) && g.Fleets[f].InUse ? &g.Fleets[f] : nullptr;
}

}  // namespace astrel
