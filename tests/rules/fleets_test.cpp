/*
 * Checks what one turn does to fleets: flight, arrival, surveys, sightings and the figures a fleet
 * takes from its ships. ProcessFleet handles one fleet per call and covers departure, movement,
 * arrival and what the fleet sees from orbit. Its results carry the current Turn as a stamp, in
 * LastSurvey for planets and SeenTurn for fleets and ships, so the tests compare against 5 or 6,
 * with 0 for never. Fleets and ships are written straight into numbered slots before the call.
 */
#include "rules/fleets.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "rules/journal.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Three planets on an empty map; race 1 flies, race 2 is watched.
std::unique_ptr<Game> MakeMap() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->Turn = 5;
  g->PlanetCount = 3;
  g->Planets.assign(4, Planet{});
  // The leading 0 fills the unused slot 0, so that xs is indexed by planet number.
  const int xs[] = {0, 100, 300, 500};
  for (int p = 1; p <= 3; ++p) {
    g->Planets[p].Name = "World " + std::to_string(p);
    g->Planets[p].PosX = static_cast<Integer>(xs[p]);
    g->Planets[p].PosY = 100;
  }
  return g;
}

// Sets coordinates but no Position, which suits a fleet in flight. A test that wants a fleet in
// orbit has to set Position as well.
Fleet& PutFleet(Game& g, int f, int owner, int x, int y) {
  Fleet& fleet = g.Fleets[f];
  fleet = Fleet{};
  fleet.InUse = true;
  fleet.Owner = static_cast<Integer>(owner);
  fleet.PosX = static_cast<Integer>(x);
  fleet.PosY = static_cast<Integer>(y);
  return fleet;
}

Ship& PutShip(Game& g, int s, int owner, int fleet, int planet) {
  Ship& ship = g.Ships[s];
  ship = Ship{};
  ship.InUse = true;
  ship.Owner = static_cast<Integer>(owner);
  ship.Fleet = static_cast<Integer>(fleet);
  ship.Planet = static_cast<Integer>(planet);
  // Design 1 is looked up among the owner's designs, which is how the sightings test gets from a
  // ship to a size.
  ship.Design = 1;
  return ship;
}

// An entry with Turn 0 is free, so it is skipped whatever its other fields still hold.
int JournalEntries(const Game& g, int race, int kind) {
  int n = 0;
  for (const JournalEntry& e : g.JournalEntries) n += e.Turn != 0 && e.Race == race && e.Kind == kind;
  return n;
}

struct FlightCase {
  const char* what;
  int x, y, speed;  // fleet in flight toward planet 1 at (100, 100)
  int wantX, wantY;
  bool arrives;
};

// A step is 10 pixels per point of speed, and a fleet arrives when the distance is less than a
// step. From (129, 107) it is the root of 841 + 49, about 29.83, under 30. From (160, 140) it is
// about 72.11, so a step of 30 moves 24.96 and 16.64, giving 135.04 and 123.36, rounded to 135 and
// 123.
TEST(FleetFlight, StepsOrArrivesByDistance) {
  const FlightCase cases[] = {
      {"29.83 pixels at speed 3 is within one step", 129, 107, 3, 100, 100, true},
      {"exactly 30 pixels at speed 3 takes a full step", 130, 100, 3, 100, 100, false},
      {"a diagonal step rounds each coordinate", 160, 140, 3, 135, 123, false},
      {"straight down the y axis", 100, 150, 2, 100, 130, false},
      {"from the far side of the x axis", 50, 100, 1, 60, 100, false},
      {"above the planet", 100, 20, 2, 100, 40, false},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = MakeMap();
    Fleet& fleet = PutFleet(*g, 1, 1, c.x, c.y);
    fleet.Status = 2;
    fleet.Destination = 1;
    fleet.MaxSpeed = static_cast<Integer>(c.speed);
    ProcessFleet(*g, 1);
    EXPECT_EQ(fleet.PosX, c.wantX);
    EXPECT_EQ(fleet.PosY, c.wantY);
    EXPECT_EQ(fleet.Status, c.arrives ? 0 : 2);
    EXPECT_EQ(fleet.Position, c.arrives ? 1 : 0);
    EXPECT_EQ(fleet.Destination, c.arrives ? 0 : 1);
    // Only an arrival surveys the planet; a full step that lands exactly on it does not.
    EXPECT_EQ(g->Planets[1].LastSurvey[1], c.arrives ? 5 : 0);
  }
}

// At 30 pixels the distance is not below the step, so the first call only moves the fleet and
// leaves it in flight. The second call finds a distance of 0 and arrives, which is why the survey
// is stamped 6 and not 5.
TEST(FleetFlight, FullStepOntoThePlanetArrivesTheTurnAfter) {
  auto g = MakeMap();
  Fleet& fleet = PutFleet(*g, 1, 1, 130, 100);
  fleet.Status = 2;
  fleet.Destination = 1;
  fleet.MaxSpeed = 3;
  ProcessFleet(*g, 1);
  ASSERT_EQ(fleet.Status, 2);
  g->Turn = 6;
  ProcessFleet(*g, 1);
  EXPECT_EQ(fleet.Status, 0);
  EXPECT_EQ(fleet.Position, 1);
  EXPECT_EQ(g->Planets[1].LastSurvey[1], 6);
}

// Leaving orbit and arriving happen in the same call here, because 20 pixels are less than the
// step of 30. The survey and the fleet's own sighting then belong to the new planet.
TEST(FleetFlight, NearDestinationIsReachedInTheDepartureTurn) {
  auto g = MakeMap();
  g->Planets[2].PosX = 120;  // 20 pixels from planet 1
  Fleet& fleet = PutFleet(*g, 1, 1, 100, 100);
  fleet.Position = 1;
  fleet.Status = 1;
  fleet.Destination = 2;
  fleet.MaxSpeed = 3;
  ProcessFleet(*g, 1);
  EXPECT_EQ(fleet.Status, 0);
  EXPECT_EQ(fleet.Position, 2);
  EXPECT_EQ(fleet.Destination, 0);
  EXPECT_EQ(fleet.PosX, 120);
  EXPECT_EQ(g->Planets[2].LastSurvey[1], 5);
  EXPECT_EQ(fleet.SeenTurn[1], 5);
}

TEST(FleetFlight, FarDestinationLeavesOrbitIntoDeepSpace) {
  auto g = MakeMap();
  Fleet& fleet = PutFleet(*g, 1, 1, 100, 100);
  fleet.Position = 1;
  fleet.Status = 1;
  fleet.Destination = 2;
  fleet.MaxSpeed = 5;
  ProcessFleet(*g, 1);
  EXPECT_EQ(fleet.Status, 2);
  EXPECT_EQ(fleet.Position, 0);
  // One step of 50 pixels along the 200 between planets 1 and 2.
  EXPECT_EQ(fleet.PosX, 150);
}

// Speed 0 makes a step of 0. The first fleet, 100 pixels away, stays in flight. The second stands
// on planet 2, and since 0 is not less than 0, a distance of 0 has to count as arrival by itself.
TEST(FleetFlight, FleetThatCannotMoveStaysPutAndStillArrivesWhereItIs) {
  auto g = MakeMap();
  Fleet& stuck = PutFleet(*g, 1, 1, 200, 100);
  stuck.Status = 2;
  stuck.Destination = 1;
  stuck.MaxSpeed = 0;
  ProcessFleet(*g, 1);
  EXPECT_EQ(stuck.PosX, 200);
  EXPECT_EQ(stuck.Status, 2);

  Fleet& onTop = PutFleet(*g, 2, 1, 300, 100);
  onTop.Status = 1;
  onTop.Destination = 2;
  onTop.MaxSpeed = 0;
  ProcessFleet(*g, 2);
  EXPECT_EQ(onTop.Status, 0);
  EXPECT_EQ(onTop.Position, 2);
}

TEST(FleetFlight, FlightWithoutDestinationStopsInsteadOfReadingPastTheMap) {
  auto g = MakeMap();
  Fleet& fleet = PutFleet(*g, 1, 1, 200, 100);
  fleet.Status = 2;
  // The map ends at planet 3, so 9 has no coordinates to steer by. The fleet is stopped where it
  // is, with no Position.
  fleet.Destination = 9;
  fleet.MaxSpeed = 3;
  ProcessFleet(*g, 1);
  EXPECT_EQ(fleet.Status, 0);
  EXPECT_EQ(fleet.Destination, 0);
  EXPECT_EQ(fleet.PosX, 200);
}

TEST(FleetFlight, HeadingPointsFromDestinationToFleet) {
  // The shortened value matters: EXPECT_DOUBLE_EQ allows four units in the last place, while a
  // full-precision pi lies about 2e-13 away and would fail.
  const double pi = 3.14159265359;
  EXPECT_DOUBLE_EQ(HeadingAngle(5, 0), 0);
  EXPECT_DOUBLE_EQ(HeadingAngle(0, 5), pi / 2);
  // No offset gives no direction; the result is fixed as the one for straight along positive y.
  EXPECT_DOUBLE_EQ(HeadingAngle(0, 0), pi / 2);
  EXPECT_DOUBLE_EQ(HeadingAngle(0, -5), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(HeadingAngle(-5, 0), pi);
  EXPECT_NEAR(HeadingAngle(-1, -1), pi + pi / 4, 1e-12);
}

// Index 0 of a planet's figures is the true state and index 1 is what race 1 last saw. A survey
// copies the first into the second and leaves the other races' entries alone. Only a planet with
// no earlier survey by that race adds a journal entry.
TEST(Survey, FirstSurveyIsJournalledAndEverySurveyRefreshesTheView) {
  auto g = MakeMap();
  Planet& p = g->Planets[2];
  p.Owner[0] = 2;
  p.Population[0] = 4000;
  p.YardSize[0] = 3;
  p.DefenceStock[0][10] = 7;
  SurveyPlanet(*g, 2, 1);
  EXPECT_EQ(JournalEntries(*g, 1, kJournalSurvey), 1);
  EXPECT_EQ(p.LastSurvey[1], 5);
  EXPECT_EQ(p.Owner[1], 2);
  EXPECT_EQ(p.Population[1], 4000);
  EXPECT_EQ(p.YardSize[1], 3);
  EXPECT_EQ(p.DefenceStock[1][10], 7);
  EXPECT_EQ(p.Population[3], 0);  // other races' views untouched

  g->Turn = 6;
  p.Population[0] = 4500;
  SurveyPlanet(*g, 2, 1);
  EXPECT_EQ(JournalEntries(*g, 1, kJournalSurvey), 1);
  EXPECT_EQ(p.LastSurvey[1], 6);
  EXPECT_EQ(p.Population[1], 4500);
}

TEST(Sightings, FleetInOrbitSeesEverythingAtItsPlanetAndNothingElse) {
  auto g = MakeMap();
  // Ship 10 is race 2's design 1, so seeing it also marks that race's template for size 3 as seen.
  g->ShipDesigns[2][1].Size = 3;
  Fleet& watcher = PutFleet(*g, 1, 1, 300, 100);
  watcher.Position = 2;
  Fleet& visitor = PutFleet(*g, 2, 2, 300, 100);
  visitor.Position = 2;
  Fleet& elsewhere = PutFleet(*g, 3, 2, 500, 100);
  elsewhere.Position = 3;
  PutShip(*g, 10, 2, 0, 2);  // lies at planet 2
  PutShip(*g, 11, 2, 2, 0);  // in the visiting fleet
  PutShip(*g, 12, 2, 3, 0);  // at planet 3
  PutShip(*g, 13, 2, 0, 3);  // lies at planet 3

  ProcessFleet(*g, 1);
  EXPECT_EQ(watcher.SeenTurn[1], 5);
  EXPECT_EQ(visitor.SeenTurn[1], 5);
  EXPECT_EQ(elsewhere.SeenTurn[1], 0);
  EXPECT_EQ(g->Ships[10].SeenTurn[1], 5);
  EXPECT_EQ(g->Ships[11].SeenTurn[1], 5);
  EXPECT_EQ(g->Ships[12].SeenTurn[1], 0);
  EXPECT_EQ(g->Ships[13].SeenTurn[1], 0);
  EXPECT_EQ(g->ShipTemplates[2][3].SeenTurn[1], 5);
  EXPECT_EQ(g->Planets[2].LastSurvey[1], 5);

  ClearSightings(*g);
  EXPECT_EQ(watcher.SeenTurn[1], 0);
  EXPECT_EQ(g->Ships[10].SeenTurn[1], 0);
}

// Each figure is a minimum of its own: fleet 2 gets speed 2 from ship 6 but range 9 from ship 5.
TEST(EmptyFleets, FleetWithoutShipsGoesAndTheOthersTakeTheirSlowestShip) {
  auto g = MakeMap();
  PutFleet(*g, 1, 1, 100, 100);
  PutFleet(*g, 2, 1, 100, 100);
  PutShip(*g, 5, 1, 2, 0).Speed = 4;
  g->Ships[5].Range = 9;
  PutShip(*g, 6, 1, 2, 0).Speed = 2;
  g->Ships[6].Range = 12;
  PutShip(*g, 7, 1, 1, 0).InUse = false;  // a used-up ship keeps no fleet alive

  RemoveEmptyFleets(*g);
  EXPECT_FALSE(g->Fleets[1].InUse);
  EXPECT_EQ(g->Fleets[2].NumShips, 2);
  EXPECT_EQ(g->Fleets[2].MaxSpeed, 2);
  EXPECT_EQ(g->Fleets[2].MaxDist, 9);

  // The minimum starts at 9999 and a fleet with no ship in use has nothing to lower it, so 9999
  // here means no ships rather than a fast fleet.
  UpdateFleetFigures(*g, 1);
  EXPECT_EQ(g->Fleets[1].NumShips, 0);
  EXPECT_EQ(g->Fleets[1].MaxSpeed, 9999);
  EXPECT_EQ(g->Fleets[1].MaxDist, 9999);
}

}  // namespace
}  // namespace astrel
