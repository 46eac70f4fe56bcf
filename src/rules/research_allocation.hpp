#pragma once
// How the player shares the race's research points among the five fields:
// one field is set, the other unlocked fields share what is left.
#include "basic/types.hpp"

namespace astrel {

struct Race;

// Gives `field` (1..5) `value` percent (clamped to 0..100) of the research
// points, no more than the unlocked fields hold together; the other
// unlocked fields get equal shares of the rest, rounded, and then one point
// each in field order while the five together stay below 100. Locked
// fields never change, so a locked field, or one whose every other field is
// locked, keeps what it has. Rounding the shares up may leave a total a
// little above 100; it stays so.
void SetResearchAllocation(Race& race, int field, int value);

// Locks or unlocks the slider of `field` (1..5); any other number does nothing.
void ToggleResearchLock(Race& race, int field);

}  // namespace astrel
