#pragma once
// Fleets in the turn: flight toward the ordered planet, arrival and orbit,
// the surveys a fleet makes of the planet it orbits, what its owner sees
// there, and the clearing away of fleets that have lost every ship.
namespace astrel {

struct Game;
struct Fleet;
class FleetSightings;

// Forgets what races 1..4 saw of every fleet and ship last turn.
void ClearSightings(Game& g);
// One turn of movement and observation for fleet f.
void ProcessFleet(Game& g, int f);
// The same within the fleets' step of the end of turn, which keeps who is
// where for all its fleets.
void ProcessFleet(Game& g, int f, FleetSightings& where);
// Fleet f leaves orbit and takes its first step at once.
void DepartFleet(Game& g, int f);
// One step of fleet f toward its destination, or the arrival there.
void MoveFleet(Game& g, int f);
// Direction of (dx, dy) in radians; dx = 0 gives a quarter or three quarters turn.
double HeadingAngle(double dx, double dy);
// Distance in light years (ten map pixels each) from the fleet to planet p;
// 0 for a planet that is not on the map.
double FlightDistance(const Game& g, const Fleet& fleet, int p);
// Race r takes a snapshot of planet p; the first one goes into the journal.
void SurveyPlanet(Game& g, int p, int r);
// Deletes fleets that have no ships and refreshes the figures of the rest.
void RemoveEmptyFleets(Game& g);
// Number of ships, lowest speed and lowest range of fleet f's ships.
void UpdateFleetFigures(Game& g, int f);

}  // namespace astrel
