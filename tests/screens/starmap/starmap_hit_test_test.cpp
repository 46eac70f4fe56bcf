/*
 * Builds a fresh game for each pointer position, places planets and fleets by hand, and reads back
 * what StarMapHitTest returns and writes. Beside the returned hot area, a call leaves HotIndex and
 * a HitList whose slot 0 holds the planet and whose slots from 1 hold fleets, counted by HitCount.
 * The tests of planets and fleets pass false as second argument; those of the information column
 * pass true, which also lets a miss on the open map clear the selection.
 */
#include "screens/starmap/starmap_hit_test.hpp"

#include <gtest/gtest.h>

#include "state/hot_areas.hpp"
#include "screens/starmap/starmap_fixture.hpp"

namespace astrel {
namespace {

using namespace testing_map;

// The fleet tables use it too, with the fleet's own PosX and PosY as the origin.
struct BoundCase {
  int dx, dy;  // pointer relative to the planet's top left
  bool hit;
};

// With planet 1 at x = 100, the pointer hits from 101 to 111 and misses at 100 and 112; the
// vertical limits work the same way.
TEST(StarMapHitTest, PlanetBoundsAreStrict) {
  const BoundCase cases[] = {{0, 5, false},  {1, 5, true},  {11, 5, true}, {12, 5, false},
                             {5, 0, false},  {5, 1, true},  {5, 11, true}, {5, 12, false}};
  for (const BoundCase& c : cases) {
    Game g;
    AddPlanets(g, 1);
    PointAt(g, g.Planets[1].PosX + c.dx, g.Planets[1].PosY + c.dy);
    EXPECT_EQ(StarMapHitTest(g, false), c.hit ? kHotMapPlanet : kHotNone) << c.dx << "," << c.dy;
    EXPECT_EQ(g.StarMapScreen.HitList[0], c.hit ? 1 : 0);
  }
}

TEST(StarMapHitTest, FleetBoundsInFlightAndInOrbit) {
  // In flight: PosX < x < PosX + 10, PosY < y < PosY + 5.
  const BoundCase flight[] = {{0, 2, false}, {1, 2, true}, {9, 2, true}, {10, 2, false},
                              {5, 0, false}, {5, 1, true}, {5, 4, true}, {5, 5, false}};
  for (const BoundCase& c : flight) {
    Game g;
    AddPlanets(g, 1);
    OrbitFleet(g, 1, 1);
    Fleet& f = g.Fleets[1];
    f.Status = 2;
    f.PosX = 300;
    f.PosY = 200;
    PointAt(g, 300 + c.dx, 200 + c.dy);
    EXPECT_EQ(StarMapHitTest(g, false), c.hit ? kHotMapFleet : kHotNone) << c.dx << "," << c.dy;
  }
  // In orbit: PosX + 14 < x < PosX + 24, PosY - 6 < y < PosY - 1.
  const BoundCase orbit[] = {{14, -3, false}, {15, -3, true}, {23, -3, true}, {24, -3, false},
                             {19, -6, false}, {19, -5, true}, {19, -2, true}, {19, -1, false}};
  for (const BoundCase& c : orbit) {
    Game g;
    AddPlanets(g, 1);
    g.Planets[1].PosX = 300;  // the planet itself out of the way
    // OrbitFleet copies the planet's position, so the planet must stand at 300 during this call
    // and may move only afterwards. The hits near 300 then show that the box follows the fleet's
    // PosX and not the planet's.
    OrbitFleet(g, 1, 1);
    g.Planets[1].PosX = 0;
    PointAt(g, 300 + c.dx, 50 + c.dy);
    EXPECT_EQ(StarMapHitTest(g, false), c.hit ? kHotMapFleet : kHotNone) << c.dx << "," << c.dy;
  }
}

// Planet 3 moves to x = 103, so the pointer at 106 lies inside both planet 1 (100 to 112) and
// planet 3 (103 to 115). There is one slot for planets, so the result is still a single planet,
// not kHotMapSeveral.
TEST(StarMapHitTest, OverlappingPlanetsGiveTheHighestIndex) {
  Game g;
  AddPlanets(g, 3);
  g.Planets[3].PosX = g.Planets[1].PosX + 3;
  PointAt(g, g.Planets[1].PosX + 6, 56);
  EXPECT_EQ(StarMapHitTest(g, false), kHotMapPlanet);
  EXPECT_EQ(g.HotIndex, 3);
  EXPECT_EQ(g.StarMapScreen.HitList[0], 3);
}

TEST(StarMapHitTest, PlanetAndFleetTogetherListPlanetFirst) {
  Game g;
  AddPlanets(g, 1);  // planet 1 at (100, 50)
  OrbitFleet(g, 2, 1);
  Fleet& f = g.Fleets[2];
  f.Status = 2;  // flying over the planet
  f.PosX = 103;
  f.PosY = 53;
  f.SeenTurn[1] = 0;  // unseen fleets are found all the same
  PointAt(g, 106, 56);
  EXPECT_EQ(StarMapHitTest(g, false), kHotMapSeveral);
  EXPECT_EQ(g.StarMapScreen.HitList[0], 1);
  EXPECT_EQ(g.StarMapScreen.HitList[1], 2);
  // HitCount counts fleets alone: it is 1 although two objects were found.
  EXPECT_EQ(g.StarMapScreen.HitCount, 1);
  EXPECT_EQ(g.HotIndex, 2);
}

TEST(StarMapHitTest, TwoFleetsGiveSeveralWithTheLastFound) {
  Game g;
  AddPlanets(g, 1);
  OrbitFleet(g, 4, 1);
  OrbitFleet(g, 7, 1);
  PointAt(g, OrbitX(g, 1), OrbitY(g, 1));
  EXPECT_EQ(StarMapHitTest(g, false), kHotMapSeveral);
  // The orbit spot lies 19 pixels right of the planet's left edge, outside its box, so slot 0
  // stays empty.
  EXPECT_EQ(g.StarMapScreen.HitList[0], 0);
  EXPECT_EQ(g.StarMapScreen.HitList[1], 4);
  EXPECT_EQ(g.StarMapScreen.HitList[2], 7);
  EXPECT_EQ(g.HotIndex, 7);
}

TEST(StarMapHitTest, MoreFleetsThanTheListHoldsKeepTheFirst99) {
  Game g;
  AddPlanets(g, 1);
  for (int f = 1; f <= 120; ++f) OrbitFleet(g, f, 1);
  PointAt(g, OrbitX(g, 1), OrbitY(g, 1));
  EXPECT_EQ(StarMapHitTest(g, false), kHotMapSeveral);
  EXPECT_EQ(g.StarMapScreen.HitCount, 99);
  EXPECT_EQ(g.StarMapScreen.HitList[99], 99);
  // HotIndex stops with the list: it names fleet 99, the last one stored, and not fleet 120.
  EXPECT_EQ(g.HotIndex, 99);
}

struct ButtonCase {
  int x, y, id;
};

TEST(StarMapHitTest, StepButtonsHaveInclusiveBoundsAndNeedASelection) {
  const ButtonCase cases[] = {{490, 55, 0},   {491, 55, 19}, {505, 55, 19}, {506, 55, 0},
                              {498, 48, 0},   {498, 49, 19}, {498, 63, 19}, {498, 64, 0},
                              {608, 55, 0},   {609, 55, 20}, {623, 55, 20}, {624, 55, 0},
                              {615, 49, 20},  {615, 63, 20}, {615, 64, 0}};
  for (const ButtonCase& c : cases) {
    Game g;
    AddPlanets(g, 1);
    PointAt(g, c.x, c.y);
    EXPECT_EQ(StarMapHitTest(g, true), 0) << "nothing selected";
    g.MapPlanet = 1;
    EXPECT_EQ(StarMapHitTest(g, true), c.id) << c.x << "," << c.y;
  }
}

// Each step changes one condition. The pointer stays right of x = 485, where a miss keeps the
// selection, so MapPlanet set once serves all the calls.
TEST(StarMapHitTest, ConstructionLineOnlyOnOwnPlanetsWithWork) {
  Game g;
  AddPlanets(g, 1);
  g.MapPlanet = 1;
  PointAt(g, 505, 207);
  EXPECT_EQ(StarMapHitTest(g, true), 0);
  g.Planets[1].Owner[0] = 1;
  EXPECT_EQ(StarMapHitTest(g, true), 0) << "no construction under way";
  g.Planets[1].Construction[1] = 3;
  EXPECT_EQ(StarMapHitTest(g, true), kHotMapConstruction);
  PointAt(g, 604, 219);
  EXPECT_EQ(StarMapHitTest(g, true), kHotMapConstruction);
  PointAt(g, 605, 219);
  EXPECT_EQ(StarMapHitTest(g, true), 0);
  PointAt(g, 550, 220);
  EXPECT_EQ(StarMapHitTest(g, true), 0);
  g.Planets[1].Owner[0] = 2;
  PointAt(g, 550, 210);
  EXPECT_EQ(StarMapHitTest(g, true), 0);
}

TEST(StarMapHitTest, EmptyMapClearsOnlyLeftOfTheColumnAndOnlyWhenAsked) {
  struct Case {
    int x;
    bool deselect;
    bool clears;
  };
  // The limit falls between 485 and 486. At y = 300 the pointer is far below both planets, so
  // nothing is hit.
  const Case cases[] = {{485, true, true}, {486, true, false}, {550, true, false},
                        {20, false, false}};
  for (const Case& c : cases) {
    Game g;
    AddPlanets(g, 2);
    g.MapPlanet = 2;
    g.MapFleet = 5;
    PointAt(g, c.x, 300);
    EXPECT_EQ(StarMapHitTest(g, c.deselect), 0);
    EXPECT_EQ(g.MapPlanet, c.clears ? 0 : 2) << c.x;
    EXPECT_EQ(g.MapFleet, c.clears ? 0 : 5) << c.x;
  }
}

}  // namespace
}  // namespace astrel
