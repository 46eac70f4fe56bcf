#pragma once
// What the star map keeps while it shows: the objects a click met, which
// its pick window lists when they are more than one. Game holds it and
// saves write it; only the star map's folder names it.
#include <array>

#include "basic/types.hpp"
#include "state/capacities.hpp"

namespace astrel {

struct StarMapScreenState {
  // [0] the planet under the click (0 for none), [1..HitCount] the fleets.
  std::array<Integer, kHitListSize + 1> HitList{};
  Integer HitCount = 0;
};

}  // namespace astrel
