/*
 * Builds the bitmap's file name from race 1's survey: environment 3 with size 2 gives
 * "planet32.bmp", an unsurveyed planet "planet00.bmp".
 */
#include "screens/planet/planet_background.hpp"

#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

std::string PlanetBackgroundName(const Game& g, int planet) {
  if (!IsPlanet(g, planet) || g.Planets[planet].LastSurvey[1] == 0) return "planet00.bmp";
  const Planet& p = g.Planets[planet];
  return "planet" + std::to_string(p.Environment[1]) + std::to_string(p.Size[1]) + ".bmp";
}

}  // namespace astrel
