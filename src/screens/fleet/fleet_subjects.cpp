#include "screens/fleet/fleet_subjects.hpp"

#include "state/game.hpp"

namespace astrel {

int FirstFleetInUse(const Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f)
    if (g.Fleets[f].InUse) return f;
  return 0;
}

int FirstSurveyedPlanet(const Game& g) {
  for (int p = 1; p < static_cast<int>(g.Planets.size()); ++p)
    if (g.Planets[p].LastSurvey[1] > 0) return p;
  return 0;
}

}  // namespace astrel
