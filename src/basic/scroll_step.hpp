#pragma once
// The list arrows of the screens and windows move their scroll numbers by
// whole rows, wrapping like every Integer of the game.
#include "basic/numbers.hpp"
#include "basic/types.hpp"

namespace astrel {

inline void StepScroll(Integer& value, int by) {
  value = WrapInteger(static_cast<long long>(value) + by);
}

}  // namespace astrel
