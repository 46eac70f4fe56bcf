/*
 * Builds per-planet and per-fleet lists in one pass over the fleets and one over the ships;
 * afterwards Moved changes the fleet lists alone.
 */
#include "rules/fleet_sightings.hpp"

#include <algorithm>

#include "rules/fleet_access.hpp"
#include "state/game.hpp"

namespace astrel {

FleetSightings::FleetSightings(const Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f)
    if (g.Fleets[f].InUse) Add(fleetsAt_, g.Fleets[f].Position, f);
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    Add(shipsAt_, ship.Planet, s);
    // A ship whose fleet FleetInUse does not find is listed by planet alone.
    if (FleetInUse(g, ship.Fleet) != nullptr) Add(shipsOf_, ship.Fleet, s);
  }
}

void FleetSightings::Moved(int f, int from, int to) {
  if (from == to) return;
  if (from > 0 && from < static_cast<int>(fleetsAt_.size())) {
    std::vector<int>& there = fleetsAt_[static_cast<std::size_t>(from)];
    there.erase(std::remove(there.begin(), there.end(), f), there.end());
  }
  // Add ignores 0, so a departing fleet stays off the lists until it arrives.
  Add(fleetsAt_, to, f);
}

const std::vector<int>& FleetSightings::Of(const Lists& lists, int i) {
  static const std::vector<int> kNone;
  // The reference points into the table, so a later Moved can invalidate it.
  return i > 0 && i < static_cast<int>(lists.size()) ? lists[static_cast<std::size_t>(i)] : kNone;
}

// Nothing is kept for 0 and below: no planet, no fleet.
void FleetSightings::Add(Lists& lists, int i, int value) {
  if (i <= 0) return;
  if (i >= static_cast<int>(lists.size())) lists.resize(static_cast<std::size_t>(i) + 1);
  lists[static_cast<std::size_t>(i)].push_back(value);
}

}  // namespace astrel
