#pragma once
// Planet indices checked against the planet array, so that no record,
// whatever it holds, sends a rule or a screen outside it.
#include <algorithm>
#include <string>

#include "state/game.hpp"

namespace astrel {

// An element of the planet array other than 0.
inline bool IsPlanet(const Game& g, int p) { return p >= 1 && p < static_cast<int>(g.Planets.size()); }

// A planet of the map: 1..PlanetCount and inside the planet array.
inline bool IsMapPlanet(const Game& g, int p) { return IsPlanet(g, p) && p <= g.PlanetCount; }

// The name of planet p of the map, "" for anything else.
inline std::string MapPlanetName(const Game& g, int p) { return IsMapPlanet(g, p) ? g.Planets[p].Name.Trimmed() : ""; }

// Planets 1..this are on the map.
inline int MapPlanetCount(const Game& g) {
  const int stored = static_cast<int>(g.Planets.size()) - 1;
  return std::max(0, std::min<int>(g.PlanetCount, stored));
}

}  // namespace astrel
