#pragma once
// What a race sees of ships: shared by fleets in orbit and ships at planets.
#include "state/capacities.hpp"
#include "state/race_index.hpp"

namespace astrel {

struct Game;

// Race r sees ship s this turn, and with it the hull of the ship's design.
void SeeShip(Game& g, int s, int r);

}  // namespace astrel
