#pragma once
// What the game asks of the machine it runs on: the clock, a pause, and
// showing the window at once. The window shell fills these with the real
// thing; tests and the replay tool keep a fixed clock and no pauses.
#include <functional>

#include "basic/types.hpp"

namespace astrel {

struct Host {
  std::function<Long()> SecondsSinceMidnight = [] { return Long{0}; };
  std::function<void(int milliseconds)> Wait = [](int) {};
  std::function<void()> Present = [] {};
};

}  // namespace astrel
