// The information column: what it finds under the pointer, which panel it
// shows, and the route preview of the distance panel.
#include <gtest/gtest.h>

#include "basic/qbcolor.hpp"
#include "draw/background.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "screens/starmap/starmap_screen.hpp"

namespace astrel {
namespace {

using namespace testing_map;

bool HasColour(const Surface& s, int left, int right, int qbcolor) {
  for (int y = 0; y < s.Height; ++y)
    for (int x = left; x <= right; ++x)
      if (s.Get(x, y) == QBColor(qbcolor)) return true;
  return false;
}

void DrawColumn(Game& g) {
  ClearSurface(g.Screen);
  DrawStarMapPanels(g);
}

TEST(StarMapPanels, TheColumnFindsWhatLiesUnderThePointer) {
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 4, 2);
  OrbitFleet(g, 6, 2);
  PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
  DrawColumn(g);
  EXPECT_EQ(g.LastMapPlanet, 1);
  EXPECT_EQ(g.LastMapFleet, 0);
  PointAt(g, OrbitX(g, 2), OrbitY(g, 2));  // two fleets: the first is shown
  DrawColumn(g);
  EXPECT_EQ(g.LastMapPlanet, 0);
  EXPECT_EQ(g.LastMapFleet, 4);
  g.OpenWindow = 6;  // while a window is open the hover stays as it was
  PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
  DrawColumn(g);
  EXPECT_EQ(g.LastMapFleet, 4);
  EXPECT_EQ(g.LastMapPlanet, 0);
}

TEST(StarMapPanels, TheTreasuryShowsOnlyWithNothingHoveredOrSelected) {
  Game g;
  AddPlanets(g, 2);
  g.Races[1].Treasury = 100;
  PointAt(g, 300, 300);
  DrawColumn(g);
  EXPECT_TRUE(HasColour(g.Screen, 490, 639, 14)) << "the yellow treasury figure";
  g.MapPlanet = 2;
  DrawColumn(g);
  EXPECT_FALSE(HasColour(g.Screen, 490, 639, 14));
  g.MapPlanet = 0;
  PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
  DrawColumn(g);
  EXPECT_FALSE(HasColour(g.Screen, 490, 639, 14));
}

TEST(StarMapPanels, TheRoutePreviewIsGreenInRangeAndRedBeyond) {
  struct Case {
    int maxDist;
    int colour, absent;
  };
  // Planet 2 lies 4 light years from the scout's planet 1.
  const Case cases[] = {{4, 10, 12}, {3, 12, 10}};
  for (const Case& c : cases) {
    Game g;
    AddPlanets(g, 2);
    OrbitFleet(g, 1, 1, c.maxDist);
    g.MapFleet = 1;
    PointAt(g, PlanetX(g, 2), PlanetY(g, 2));
    DrawColumn(g);
    EXPECT_TRUE(HasColour(g.Screen, 0, 479, c.colour)) << c.maxDist;
    EXPECT_FALSE(HasColour(g.Screen, 0, 479, c.absent)) << c.maxDist;
  }
}

TEST(StarMapPanels, NoRoutePreviewForAFleetAlreadyLeavingOrOverItsOwnPlanet) {
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 1, 1);
  g.MapFleet = 1;
  PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
  DrawColumn(g);
  EXPECT_FALSE(HasColour(g.Screen, 0, 479, 10));
  g.Fleets[1].Status = 1;
  PointAt(g, PlanetX(g, 2), PlanetY(g, 2));
  DrawColumn(g);
  EXPECT_FALSE(HasColour(g.Screen, 0, 479, 10));
}

}  // namespace
}  // namespace astrel
