#pragma once
// Who is where while the fleets of one end of turn move: the fleets in use
// at each planet, the ships in use lying at each planet and the ships of
// each fleet. A fleet sees everything at the planet it orbits; with this
// it looks only there instead of over every fleet and ship of the galaxy.
// Built at the start of the fleets' step and kept as each fleet moves; the
// ships neither join nor leave fleets nor land during that step.
#include <vector>

namespace astrel {

struct Game;

class FleetSightings {
 public:
  explicit FleetSightings(const Game& g);

  // In ascending slot order as built; a fleet that arrived is last.
  const std::vector<int>& FleetsAt(int planet) const { return Of(fleetsAt_, planet); }
  const std::vector<int>& ShipsAt(int planet) const { return Of(shipsAt_, planet); }
  const std::vector<int>& ShipsOf(int fleet) const { return Of(shipsOf_, fleet); }

  // Fleet f's position changed from one planet (or none, 0) to another.
  void Moved(int f, int from, int to);

 private:
  using Lists = std::vector<std::vector<int>>;
  static const std::vector<int>& Of(const Lists& lists, int i);
  static void Add(Lists& lists, int i, int value);

  Lists fleetsAt_, shipsAt_, shipsOf_;
};

}  // namespace astrel
