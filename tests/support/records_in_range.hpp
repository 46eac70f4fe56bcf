#pragma once
// Checks that the records of a played game still point where they may.
#include <gtest/gtest.h>

#include "state/game.hpp"

namespace astrel::testing {

// Every fleet in use stands at and heads for no planet (0) or one of the map's.
inline void ExpectFleetsAtPlanetsOfTheMap(const Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse) continue;
    EXPECT_GE(fleet.Position, 0);
    EXPECT_LE(fleet.Position, g.PlanetCount);
    EXPECT_GE(fleet.Destination, 0);
    EXPECT_LE(fleet.Destination, g.PlanetCount);
  }
}

}  // namespace astrel::testing
