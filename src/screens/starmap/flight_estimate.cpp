#include "screens/starmap/flight_estimate.hpp"

#include <cmath>

#include "basic/numbers.hpp"
#include "rules/fleet_access.hpp"
#include "state/game.hpp"

namespace astrel {

double FlightDistance(const Game& g, const Fleet& fleet, int p) {
  if (!IsMapPlanet(g, p)) return 0;
  const double dx = static_cast<double>(fleet.PosX) - g.Planets[p].PosX;
  const double dy = static_cast<double>(fleet.PosY) - g.Planets[p].PosY;
  return std::sqrt(dx * dx + dy * dy) / 10;
}

std::optional<int> FlightTurns(double distance, int speed) {
  if (speed <= 0) return std::nullopt;
  int n = static_cast<int>(Int(distance / speed));
  if (static_cast<double>(speed) * n < distance) ++n;
  return n;
}

std::string ArrivalYearText(const Game& g, const Fleet& fleet) {
  const auto turns = FlightTurns(FlightDistance(g, fleet, fleet.Destination), fleet.MaxSpeed);
  if (!turns) return "Never";
  const int n = *turns == 0 ? 1 : *turns;
  return std::to_string(g.Turn + n + 2100);
}

}  // namespace astrel
