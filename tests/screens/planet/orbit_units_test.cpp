// The defence markers: where they start, how they turn at the loop's
// corners, and that they are topped up to the planet's stock.
#include <gtest/gtest.h>

#include "screens/planet/orbit_units.hpp"
#include "screens/planet/planet_fixture.hpp"

namespace astrel {
namespace {

using namespace testing_planet;

// The loop of a planet of size s runs x 414 - 32 s .. 478 + 32 s and
// y 144 - 32 s .. 208 + 32 s.
TEST(OrbitUnits, EachDirectionMovesOnePixelAndTurnsPastItsBound) {
  struct Case {
    int Direction, X, Y;
    int NewX, NewY, NewDirection;
  } cases[] = {
      {0, 400, 100, 400, 100, 1},  {1, 500, 150, 501, 150, 1}, {1, 510, 150, 511, 150, 3},
      {3, 450, 112, 450, 111, 2},  {2, 382, 150, 381, 150, 4}, {4, 450, 240, 450, 241, 1},
      {5, 510, 150, 511, 150, 8},  {8, 450, 240, 450, 241, 6}, {6, 382, 150, 381, 150, 7},
      {7, 450, 112, 450, 111, 5},  {7, 450, 113, 450, 112, 7}, {9, 450, 150, 450, 150, 9},
  };
  for (const Case& c : cases) {
    OrbitUnit unit;
    unit.Direction = static_cast<Integer>(c.Direction);
    unit.X = static_cast<Integer>(c.X);
    unit.Y = static_cast<Integer>(c.Y);
    MoveOrbitUnit(unit, 1);
    EXPECT_EQ(unit.X, c.NewX) << c.Direction;
    EXPECT_EQ(unit.Y, c.NewY) << c.Direction;
    EXPECT_EQ(unit.Direction, c.NewDirection) << c.Direction << " at " << c.X << "," << c.Y;
  }
}

TEST(OrbitUnits, MarkersStartOnTheirBuildingOnePerBuildingAndTopUpEveryTwelfthFrame) {
  auto g = OnNewTerra();
  for (OrbitUnit& unit : g->PlanetScreen.OrbitUnits) unit = OrbitUnit{};
  AddOrbitUnits(*g, 1, 3);  // one garrison: one marker however many are missing
  int used = 0;
  for (const OrbitUnit& unit : g->PlanetScreen.OrbitUnits) used += unit.InUse ? 1 : 0;
  ASSERT_EQ(used, 1);
  const OrbitUnit& first = g->PlanetScreen.OrbitUnits[1];
  EXPECT_EQ(first.X, 32 * 5 + 254);  // the garrison stands at (5, 5)
  EXPECT_EQ(first.Y, 32 * 5 - 12);
  EXPECT_EQ(first.Sprite, 16);
  EXPECT_GE(first.Direction, 0);
  EXPECT_LE(first.Direction, 8);
  AddOrbitUnits(*g, 2, 3);  // no building holds sub-type 2
  used = 0;
  for (const OrbitUnit& unit : g->PlanetScreen.OrbitUnits) used += unit.InUse ? 1 : 0;
  EXPECT_EQ(used, 1);

  // Shown for a while, the stock of five is reached and never passed.
  for (int tick = 0; tick < 12 * 10; ++tick) OnTick(*g);
  used = 0;
  for (const OrbitUnit& unit : g->PlanetScreen.OrbitUnits) used += unit.InUse ? 1 : 0;
  EXPECT_EQ(used, g->Planets[1].DefenceStock[0][1]);
}

TEST(OrbitUnits, AFullListOfMarkersTakesNoMore) {
  auto g = OnNewTerra();
  for (OrbitUnit& unit : g->PlanetScreen.OrbitUnits) unit.InUse = true;
  AddOrbitUnits(*g, 1, 5);
  g->PlanetScreen.OrbitUnits.clear();  // even with no list at all
  AddOrbitUnits(*g, 1, 5);
  OnTick(*g);
  EXPECT_TRUE(g->PlanetScreen.OrbitUnits.empty());
}

}  // namespace
}  // namespace astrel
