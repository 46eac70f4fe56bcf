#pragma once
// Race numbers as the records hold them: a true race is 1..kMaxRaces; the
// per-race lists also keep element 0, "no race" or the true value.
#include "state/capacities.hpp"

namespace astrel {

// The race the player leads; the others receive no orders.
inline constexpr int kPlayerRace = 1;

inline bool IsRace(int r) { return r >= 1 && r <= kMaxRaces; }
inline bool IsRaceIndex(int r) { return r >= 0 && r <= kMaxRaces; }

}  // namespace astrel
