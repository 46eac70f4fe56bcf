#pragma once
// The hover details: a box about what the pointer rests on. It is the
// screens' own state, never saved and never read by the rules.
#include <string>

#include "basic/types.hpp"

namespace astrel {

// The pointer rests this many ticks (half a second) before the box shows.
inline constexpr int kHoverDelayTicks = 25;

struct HoverState {
  Long StillSince = 0;      // TickCount when the pointer last moved
  bool Armed = false;       // moved since the last press, key or wheel
  bool DetailsOff = false;  // the player's setting
  // What a screen's drawing found under the pointer in this frame, where
  // the screen forgets it at once (the research screen's hover code).
  int Target = 0;
  // The lines of the box on show in the last frame, "" for none: a pointer
  // that moves on the same thing keeps its box.
  std::string Shown;
};

}  // namespace astrel
