#pragma once
// What a race sees of ships: shared by fleets in orbit and ships at planets.
#include "state/capacities.hpp"

namespace astrel {

struct Game;

// Races 1..4 and the "no race" 0 keep per-race lists; nothing else does.
// (The star map's IsRace, a true race only, leaves out the 0.)
inline bool IsRaceIndex(int r) { return r >= 0 && r <= kMaxRaces; }

// Race r sees ship s this turn, and with it the hull of the ship's design.
void SeeShip(Game& g, int s, int r);

}  // namespace astrel
