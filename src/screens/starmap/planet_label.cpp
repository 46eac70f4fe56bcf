#include "screens/starmap/planet_label.hpp"

#include "rules/fleet_access.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

LabelStyle PlanetLabelStyle(const Game& g, int p) {
  constexpr LabelStyle kUnsurveyed{7, false};
  constexpr LabelStyle kUnowned{15, false};
  if (!IsMapPlanet(g, p)) return kUnsurveyed;
  const Planet& planet = g.Planets[p];
  if (planet.LastSurvey[1] == 0) return kUnsurveyed;
  const int owner = planet.Owner[0];
  if (owner < 1) return kUnowned;
  // An owner beyond the races has no colour of its own.
  if (!IsRace(owner)) return kUnowned;
  return {g.Races[owner].Colour, owner == kPlayerRace};
}

}  // namespace astrel
