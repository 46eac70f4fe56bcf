#include "screens/starmap/flight_estimate.hpp"

#include "basic/numbers.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleets.hpp"
#include "state/game.hpp"

namespace astrel {

std::optional<int> FlightTurns(double distance, int speed) {
  if (speed <= 0) return std::nullopt;
  int n = static_cast<int>(Int(distance / speed));
  // Distance 10 at speed 4 gives Int(2.5) = 2, and 8 < 10 makes it 3; distance 8 stays at 2.
  if (static_cast<double>(speed) * n < distance) ++n;
  return n;
}

std::string ArrivalYearText(const Game& g, const Fleet& fleet) {
  const auto turns = FlightTurns(FlightDistance(g, fleet, fleet.Destination), fleet.MaxSpeed);
  if (!turns) return "Never";
  // On turn 4, zero turns count as one, giving 2105.
  const int n = *turns == 0 ? 1 : *turns;
  return std::to_string(g.Turn + n + 2100);
}

}  // namespace astrel
