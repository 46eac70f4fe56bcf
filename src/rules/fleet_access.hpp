#pragma once
// Index checks the fleet, ship and colony rules share, so that no record,
// whatever it holds, sends them outside an array.
#include "state/game.hpp"

namespace astrel {

// A planet of the map: 1..PlanetCount and inside the planet array.
inline bool IsMapPlanet(const Game& g, int p) {
  return p >= 1 && p <= g.PlanetCount && p < static_cast<int>(g.Planets.size());
}

inline bool IsFleetSlot(int f) { return f >= 1 && f <= kMaxFleets; }
inline bool IsShipSlot(int s) { return s >= 1 && s <= kMaxShips; }
inline bool IsDesignSlot(int d) { return d >= 1 && d <= kDesignSlots; }

}  // namespace astrel
