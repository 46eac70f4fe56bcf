#pragma once
// Race numbers as the records hold them: a true race is 1..kMaxRaces; the
// per-race lists also keep element 0, "no race" or the true value.
#include "state/capacities.hpp"

namespace astrel {

inline bool IsRace(int r) { return r >= 1 && r <= kMaxRaces; }
inline bool IsRaceIndex(int r) { return r >= 0 && r <= kMaxRaces; }

}  // namespace astrel
