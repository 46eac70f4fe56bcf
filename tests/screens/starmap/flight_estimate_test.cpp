/*
 * Checks the travel estimates for a fleet: distance in light years, whole turns needed, and the
 * arrival year as text. The fixture puts neighbouring planets 40 pixels apart and gives fleets
 * speed 1, so the tests shift a fleet's position to get the distance they need.
 */
#include "screens/starmap/flight_estimate.hpp"

#include <gtest/gtest.h>

#include "screens/starmap/starmap_fixture.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(FlightEstimate, PartTurnsRoundUp) {
  struct Case {
    double distance;
    int speed;
    int turns;
  };
  // 6.1 at speed 3 is just over 2 turns and so takes 3, while an exact 6.0 stays at 2.
  const Case cases[] = {{2.5, 1, 3}, {0.5, 1, 1}, {3.0, 1, 3}, {6.0, 3, 2}, {6.1, 3, 3}, {0.0, 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FlightTurns(c.distance, c.speed), c.turns) << c.distance << " at " << c.speed;
  }
}

TEST(FlightEstimate, AFleetThatCannotMoveNeverArrives) {
  // Speed 0 yields an empty result instead of a division, and the year text turns that into
  // "Never".
  EXPECT_FALSE(FlightTurns(2.0, 0).has_value());
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 1, 1);
  g.Fleets[1].Destination = 2;
  g.Fleets[1].MaxSpeed = 0;
  EXPECT_EQ(ArrivalYearText(g, g.Fleets[1]), "Never");
}

TEST(FlightEstimate, ArrivalYearCountsFromTheCurrentYear) {
  Game g;
  g.Turn = 4;
  AddPlanets(g, 2);  // 4 light years apart
  OrbitFleet(g, 1, 1);
  Fleet& f = g.Fleets[1];
  f.Status = 2;
  f.Destination = 2;
  f.PosX = static_cast<Integer>(g.Planets[2].PosX - 25);  // 2.5 light years to go
  // 2.5 light years at speed 1 take 3 turns: 2100 + 4 + 3.
  EXPECT_EQ(ArrivalYearText(g, f), "2107");
  f.PosX = static_cast<Integer>(g.Planets[2].PosX - 5);  // half a light year
  EXPECT_EQ(ArrivalYearText(g, f), "2105");
  f.PosX = g.Planets[2].PosX;  // already there: one year ahead
  EXPECT_EQ(ArrivalYearText(g, f), "2105");
}

TEST(FlightEstimate, DistanceIsInLightYearsOfTenPixels) {
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 1, 1);
  g.Fleets[1].PosX = static_cast<Integer>(g.Planets[2].PosX - 30);
  g.Fleets[1].PosY = static_cast<Integer>(g.Planets[2].PosY - 40);
  // 30 and 40 pixels make a straight line of 50, which is 5 light years.
  EXPECT_DOUBLE_EQ(FlightDistance(g, g.Fleets[1], 2), 5.0);
  EXPECT_DOUBLE_EQ(FlightDistance(g, g.Fleets[1], 9), 0.0) << "no such planet";
}

}  // namespace
}  // namespace astrel
