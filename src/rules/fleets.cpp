#include "rules/fleets.hpp"

#include "state/game.hpp"

namespace astrel {

void ClearSightings(Game&) {}
void ProcessFleet(Game&, int) {}
void DepartFleet(Game&, int) {}
void MoveFleet(Game&, int) {}
double HeadingAngle(double, double) { return 0; }
void SurveyPlanet(Game&, int, int) {}
void RemoveEmptyFleets(Game&) {}
void UpdateFleetFigures(Game&, int) {}

}  // namespace astrel
