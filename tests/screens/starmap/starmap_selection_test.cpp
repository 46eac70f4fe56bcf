// The map selection as clicks change it, through the mouse dispatch.
#include <gtest/gtest.h>

#include "state/hot_areas.hpp"
#include "screens/starmap/starmap_actions.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(StarMapSelection, ClickOnAPlanetSelectsIt) {
  Game g;
  AddPlanets(g, 3);
  g.MapFleet = 0;
  Click(g, PlanetX(g, 2), PlanetY(g, 2));
  EXPECT_EQ(g.MapPlanet, 2);
  EXPECT_EQ(g.MapFleet, 0);
  EXPECT_EQ(g.PressedArea, 0);
}

// A click counts only if press and release find the same planet. Here neither is selected, and the
// earlier selection of planet 3 is lost as well.
TEST(StarMapSelection, PressOnOnePlanetReleaseOnAnotherClearsBoth) {
  Game g;
  AddPlanets(g, 3);
  g.MapPlanet = 3;
  Press(g, PlanetX(g, 1), PlanetY(g, 1));
  Release(g, PlanetX(g, 2), PlanetY(g, 2));
  EXPECT_EQ(g.MapPlanet, 0);
  EXPECT_EQ(g.MapFleet, 0);
}

TEST(StarMapSelection, ClickOnOneFleetSelectsIt) {
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 5, 2);
  g.MapPlanet = 1;
  Click(g, OrbitX(g, 2), OrbitY(g, 2));
  EXPECT_EQ(g.MapFleet, 5);
  EXPECT_EQ(g.MapPlanet, 0);
  EXPECT_EQ(g.OpenWindow, 0);
}

// The fleet with the highest number is selected at once, so a selection already stands while the
// pick window is open.
TEST(StarMapSelection, ClickOnSeveralObjectsSelectsTheLastFleetAndOpensThePickWindow) {
  Game g;
  AddPlanets(g, 2);
  OrbitFleet(g, 5, 2);
  OrbitFleet(g, 9, 2);
  Click(g, OrbitX(g, 2), OrbitY(g, 2));
  EXPECT_EQ(g.MapFleet, 9);
  EXPECT_EQ(g.OpenWindow, kWindowPick);
}

TEST(StarMapSelection, PressOnEmptyMapClearsButTheColumnNever) {
  Game g;
  AddPlanets(g, 2);
  g.MapPlanet = 2;
  Press(g, 550, 300);
  EXPECT_EQ(g.MapPlanet, 2);
  Release(g, 550, 300);
  EXPECT_EQ(g.MapPlanet, 2);
  // One pixel column left of the information column the press alone clears the selection, without
  // waiting for the release.
  Press(g, 485, 300);
  EXPECT_EQ(g.MapPlanet, 0);
}

TEST(StarMapSelection, ReleaseOffTheButtonDoesNothing) {
  Game g;
  AddPlanets(g, 3);
  // Planet 3 is the only surveyed one, so stepping back from planet 1 has to wrap round to it.
  g.Planets[3].LastSurvey[1] = 1;
  g.MapPlanet = 1;
  Press(g, 498, 56);  // previous
  EXPECT_EQ(g.PressedArea, kHotMapPrevious);
  Release(g, 550, 300);
  EXPECT_EQ(g.MapPlanet, 1);
  Click(g, 498, 56);
  EXPECT_EQ(g.MapPlanet, 3);
}

TEST(StarMapSelection, PreviousAndNextStepOverSurveyedPlanetsWrapping) {
  Game g;
  AddPlanets(g, 5);
  g.Planets[2].LastSurvey[1] = 1;
  g.Planets[4].LastSurvey[1] = 3;
  g.MapPlanet = 2;
  CycleMapSelection(g, -1);
  // Going down from 2, planet 1 is unsurveyed, then the search wraps to 5, also unsurveyed, and
  // stops at 4.
  EXPECT_EQ(g.MapPlanet, 4);
  CycleMapSelection(g, +1);
  EXPECT_EQ(g.MapPlanet, 2);
  CycleMapSelection(g, +1);
  EXPECT_EQ(g.MapPlanet, 4);
}

// The search has to end after one round when it finds no candidate, and must then leave the
// selection alone, even one that is not itself a valid stop.
TEST(StarMapSelection, PreviousAndNextWithNothingToStepToKeepTheSelection) {
  Game g;
  AddPlanets(g, 4);
  g.MapPlanet = 3;  // selected but never surveyed, like every planet
  CycleMapSelection(g, +1);
  EXPECT_EQ(g.MapPlanet, 3);
  g.MapPlanet = 0;
  g.MapFleet = 12;  // a slot that has since emptied; no fleet is left
  CycleMapSelection(g, -1);
  EXPECT_EQ(g.MapFleet, 12);
}

TEST(StarMapSelection, PreviousAndNextStepFleetsOfEveryRaceWrapping) {
  Game g;
  AddPlanets(g, 1);
  OrbitFleet(g, 3, 1);
  OrbitFleet(g, 399, 1);
  // Stepping does not filter by owner, so race 2's fleet is reached from the player's.
  g.Fleets[399].Owner = 2;
  g.MapFleet = 3;
  CycleMapSelection(g, -1);
  EXPECT_EQ(g.MapFleet, 399);
  CycleMapSelection(g, +1);
  EXPECT_EQ(g.MapFleet, 3);
}

// The scout orbits planet 1 at (100, 50); planet 2 lies 4 light years away.
struct SendFixture {
  Game g;
  // maxDist is the range in light years, and the tests choose it around the 15 to planet 3 to fall
  // on either side of the limit.
  SendFixture(int maxDist) {
    AddPlanets(g, 3);
    g.Planets[3].PosX = 100;
    g.Planets[3].PosY = 200;  // 15 light years from planet 1
    OrbitFleet(g, 1, 1, maxDist);
    g.MapFleet = 1;
  }
  // A click on planet p as the player makes it: the hover of the frame
  // before the press finds the planet first.
  void ClickPlanet(int p) {
    PointAt(g, PlanetX(g, p), PlanetY(g, p));
    // No frame is drawn in these tests, so the hover that drawing the column would record is set
    // by hand.
    g.LastMapPlanet = static_cast<Integer>(p);
    Click(g, PlanetX(g, p), PlanetY(g, p));
  }
};

TEST(StarMapSelection, ClickOnAPlanetInRangeSendsTheSelectedFleet) {
  SendFixture s(10);
  s.ClickPlanet(2);
  EXPECT_EQ(s.g.Fleets[1].Status, 1);
  EXPECT_EQ(s.g.Fleets[1].Destination, 2);
  EXPECT_EQ(s.g.MapFleet, 1) << "the fleet stays selected";
  EXPECT_EQ(s.g.MapPlanet, 0);
}

TEST(StarMapSelection, ClickOnAPlanetBeyondRangeChangesNothing) {
  // A range of 14 falls one light year short of planet 3, so no order is given.
  SendFixture s(14);
  s.ClickPlanet(3);
  EXPECT_EQ(s.g.Fleets[1].Status, 0);
  EXPECT_EQ(s.g.Fleets[1].Destination, 0);
}

TEST(StarMapSelection, ClickOnThePlanetBeingLeftCancelsTheOrder) {
  // A range of exactly 15 still reaches planet 3, so the limit is inclusive.
  SendFixture s(15);
  s.ClickPlanet(3);
  // Without a standing order the checks below would pass even if cancelling did nothing, so the
  // test stops here if the first click failed.
  ASSERT_EQ(s.g.Fleets[1].Status, 1);
  // With status 1 the fleet has its order but is still at planet 1, so clicking that planet takes
  // the order back and clears the destination.
  s.ClickPlanet(1);
  EXPECT_EQ(s.g.Fleets[1].Status, 0);
  EXPECT_EQ(s.g.Fleets[1].Destination, 0);
}

}  // namespace
}  // namespace astrel
