/*
 * Carries fleets through a turn and records what their owners learn. ProcessFleet acts on Status:
 * 0 surveys the planet beneath, 1 goes through DepartFleet into flight, 2 takes another step in
 * MoveFleet, which also handles arrival. It then updates the shared lists of who is where and
 * marks what the owner sees. In a planet's arrays index 0 holds the true value and a race's index
 * the copy from its last survey. Speed, range and ship count of a fleet are derived from its ships
 * by the last two functions.
 */
#include "rules/fleets.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "basic/numbers.hpp"
#include "rules/journal.hpp"
#include "rules/sightings.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleet_sightings.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {
namespace {

constexpr double kPi = 3.14159265359;

}  // namespace

void ClearSightings(Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f) {
    if (!g.Fleets[f].InUse) continue;
    for (int r = 1; r <= kMaxRaces; ++r) g.Fleets[f].SeenTurn[r] = 0;
  }
  for (int s = 1; s <= kMaxShips; ++s) {
    if (!g.Ships[s].InUse) continue;
    for (int r = 1; r <= kMaxRaces; ++r) g.Ships[s].SeenTurn[r] = 0;
  }
}

// Scans every fleet and ship to build the lists for this one call; a loop over many fleets should
// share one FleetSightings through the other overload.
void ProcessFleet(Game& g, int f) {
  FleetSightings where(g);
  ProcessFleet(g, f, where);
}

void ProcessFleet(Game& g, int f, FleetSightings& where) {
  if (f < 1 || f > kMaxFleets) return;
  const int r = g.Fleets[f].Owner;
  // Read before the switch, because departure and arrival both change Position and Moved needs the
  // old planet to take the fleet off its list.
  const int before = g.Fleets[f].Position;
  switch (g.Fleets[f].Status) {
    case 0:
      // In orbit the fleet sits on its planet's very coordinates; a fleet
      // idling in deep space has nothing beneath it to survey.
      for (int i = 1; IsMapPlanet(g, i); ++i) {
        if (g.Planets[i].PosX == g.Fleets[f].PosX && g.Planets[i].PosY == g.Fleets[f].PosY) {
          SurveyPlanet(g, i, r);
        }
      }
      break;
    case 1:
      DepartFleet(g, f);
      break;
    case 2:
      MoveFleet(g, f);
      break;
    default:
      break;
  }
  if (g.Fleets[f].InUse) where.Moved(f, before, g.Fleets[f].Position);
  if (!IsRaceIndex(r)) return;
  g.Fleets[f].SeenTurn[r] = g.Turn;

  const int at = g.Fleets[f].Position;
  // In flight Position is 0, so only the fleet itself is marked as seen.
  if (at <= 0) return;
  // Everything at the planet is seen: the fleets in orbit, the ships lying
  // there and the ships of those fleets. Seeing marks this turn, so what is
  // seen twice or in another order is seen alike.
  for (int other : where.FleetsAt(at)) {
    g.Fleets[other].SeenTurn[r] = g.Turn;
    for (int s : where.ShipsOf(other)) SeeShip(g, s, r);
  }
  for (int s : where.ShipsAt(at)) SeeShip(g, s, r);
}

// Position is cleared before MoveFleet runs, so a destination within one step can set it again and
// the fleet leaves and arrives in the same turn.
void DepartFleet(Game& g, int f) {
  if (f < 1 || f > kMaxFleets) return;
  g.Fleets[f].Position = 0;
  g.Fleets[f].Status = 2;
  MoveFleet(g, f);
}

void MoveFleet(Game& g, int f) {
  if (f < 1 || f > kMaxFleets) return;
  Fleet& fleet = g.Fleets[f];
  const int d = fleet.Destination;
  if (!IsMapPlanet(g, d)) {
    // Nowhere to go: the fleet stops where it is and can take new orders.
    fleet.Status = 0;
    fleet.Destination = 0;
    return;
  }
  const Planet& target = g.Planets[d];
  const double dx = static_cast<double>(fleet.PosX) - target.PosX;
  const double dy = static_cast<double>(fleet.PosY) - target.PosY;
  const double lightYears = FlightDistance(g, fleet, d);
  const int s = std::max<int>(fleet.MaxSpeed, 0);  // slowed below nothing, a fleet stays put

  // A fleet already on top of its destination arrives even when it cannot
  // move at all.
  if (lightYears < s || lightYears == 0) {
    fleet.PosX = target.PosX;
    fleet.PosY = target.PosY;
    fleet.Status = 0;
    SurveyPlanet(g, d, fleet.Owner);
    fleet.Position = static_cast<Integer>(d);
    fleet.Destination = 0;
    return;
  }
  const double a = HeadingAngle(dx, dy);
  // The angle points from the destination to the fleet, so the step is subtracted; the factor 10
  // turns light years into map units.
  fleet.PosX = CInt(fleet.PosX - s * std::cos(a) * 10);
  fleet.PosY = CInt(fleet.PosY - s * std::sin(a) * 10);
}

// An invalid planet gives 0, the same as being there, so MoveFleet checks the planet first.
double FlightDistance(const Game& g, const Fleet& fleet, int p) {
  if (!IsMapPlanet(g, p)) return 0;
  const double dx = static_cast<double>(fleet.PosX) - g.Planets[p].PosX;
  const double dy = static_cast<double>(fleet.PosY) - g.Planets[p].PosY;
  return std::sqrt(dx * dx + dy * dy) / 10;
}

double HeadingAngle(double dx, double dy) {
  if (dx != 0) {
    double a = std::atan(dy / dx);
    // The arctangent covers only the half plane with positive dx. For (-10, 10) it gives -0.785,
    // and adding pi makes 2.356, the wanted 135 degrees.
    if (dx < 0) a += kPi;
    return a;
  }
  return dy >= 0 ? kPi / 2 : 3 * kPi / 2;
}

void SurveyPlanet(Game& g, int p, int r) {
  if (!IsMapPlanet(g, p) || !IsRaceIndex(r)) return;
  Planet& planet = g.Planets[p];
  // Tested before LastSurvey is overwritten, as 0 there is what marks a first survey.
  if (planet.LastSurvey[r] == 0) AddJournalEntry(g, r, kJournalSurvey, planet.Name.Trimmed());
  planet.LastSurvey[r] = g.Turn;

  planet.Owner[r] = planet.Owner[0];
  planet.Environment[r] = planet.Environment[0];
  planet.Size[r] = planet.Size[0];
  planet.Population[r] = planet.Population[0];
  planet.MaxPopulation[r] = planet.MaxPopulation[0];
  planet.GrowthRate[r] = planet.GrowthRate[0];
  planet.Income[r] = planet.Income[0];
  planet.Maintenance[r] = planet.Maintenance[0];
  planet.Production[r] = planet.Production[0];
  planet.ResearchOutput[r] = planet.ResearchOutput[0];
  planet.IntelligenceOutput[r] = planet.IntelligenceOutput[0];
  planet.Pollution[r] = planet.Pollution[0];
  planet.Construction[r] = planet.Construction[0];
  planet.ProductionStock[r] = planet.ProductionStock[0];
  planet.YardTask[r] = planet.YardTask[0];
  planet.YardSize[r] = planet.YardSize[0];
  planet.ShipyardOutput[r] = planet.ShipyardOutput[0];
  planet.PowerUsed[r] = planet.PowerUsed[0];
  planet.PowerProduced[r] = planet.PowerProduced[0];
  for (int k = 1; k <= kDefenceSubTypes; ++k) planet.DefenceStock[r][k] = planet.DefenceStock[0][k];
}

void RemoveEmptyFleets(Game& g) {
  // One pass over the ships gathers every fleet's figures at once.
  struct Figures {
    int Count = 0;
    // These high starting values give way to the first ship's figures. Ships with speeds 3 and 2
    // and ranges 12 and 20 give a fleet speed 2 and range 12.
    Integer Speed = 9999, Range = 9999;
  };
  std::vector<Figures> figures(kMaxFleets + 1);
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse || ship.Fleet < 1 || ship.Fleet > kMaxFleets) continue;
    Figures& fig = figures[ship.Fleet];
    ++fig.Count;
    fig.Speed = std::min(fig.Speed, ship.Speed);
    fig.Range = std::min(fig.Range, ship.Range);
  }
  for (int f = 1; f <= kMaxFleets; ++f) {
    Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse) continue;
    if (figures[f].Count > 0) {
      fleet.NumShips = static_cast<Integer>(figures[f].Count);
      fleet.MaxSpeed = figures[f].Speed;
      fleet.MaxDist = figures[f].Range;
    } else {
      // Only the flag is cleared; the slot's other fields keep their old contents.
      fleet.InUse = false;
    }
  }
}

// With no ships left the count becomes 0 and speed and range stay 9999; releasing the slot is left
// to RemoveEmptyFleets.
void UpdateFleetFigures(Game& g, int f) {
  if (f < 1 || f > kMaxFleets) return;
  int count = 0;
  Integer speed = 9999, range = 9999;
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse || ship.Fleet != f) continue;
    ++count;
    speed = std::min(speed, ship.Speed);
    range = std::min(range, ship.Range);
  }
  g.Fleets[f].NumShips = static_cast<Integer>(count);
  g.Fleets[f].MaxSpeed = speed;
  g.Fleets[f].MaxDist = range;
}

}  // namespace astrel
