#pragma once
namespace astrel {

struct Game;

// Fleet screen subjects when nothing is chosen: the lowest fleet in use (0 =
// none) and the lowest planet race 1 has surveyed (0 = none).
int FirstFleetInUse(const Game& g);
int FirstSurveyedPlanet(const Game& g);

}  // namespace astrel
