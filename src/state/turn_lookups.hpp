#pragma once
// Lookups the end of turn makes at its start and drops before it re-enters
// the screen, so that its rules for one planet visit that planet's building
// slots rather than all of them. While the turn's rules run, building slots
// are only given up (rubble cleared away), never taken or moved to another
// planet, so the slots a planet had as the turn began are every slot it
// can have until the rules are done. Ships too are only launched, never
// given up, so once a search for a free ship slot has passed a slot in use
// no later launch of the turn needs to look at it again. Not saved: it
// holds nothing between turns.
#include <vector>

namespace astrel {

struct TurnLookups {
  bool Active = false;
  std::vector<std::vector<int>> SlotsOf;  // [planet], in slot order
  int ShipsTakenBelow = 1;                // every ship slot below it is in use
};

}  // namespace astrel
