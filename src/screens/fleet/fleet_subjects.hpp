#pragma once
// What the fleet screen can show: a fleet (MapFleet = f > 0) or a planet
// (MapFleet = -p), and the steps of its previous and next arrows, which run
// over the fleet slots and then the planets.
namespace astrel {

struct Game;

// Fleet screen subjects when nothing is chosen: the lowest fleet in use (0 =
// none) and the lowest planet race 1 has surveyed (0 = none).
int FirstFleetInUse(const Game& g);
int FirstSurveyedPlanet(const Game& g);
// The highest fleet slot in use and the highest planet race 1 has surveyed.
int LastFleetInUse(const Game& g);
int LastSurveyedPlanet(const Game& g);
// The lowest fleet in use orbiting planet p (its Position), 0 if none.
int FleetAtPlanet(const Game& g, int p);

// The previous (step -1) or next (step +1) subject; leaving the fleet slots
// or the planets at either end moves to the other kind and scrolls the left
// list back to its top.
void StepFleetScreenSubject(Game& g, int step);

}  // namespace astrel
