/*
 * Switches a hand-built game between screens and checks which selection each switch carries over
 * and which lists it sizes or releases. The selection lives in MapPlanet and MapFleet: a positive
 * MapFleet is a fleet index, a negative one means the ships at that planet, and 0 means none. Each
 * switch starts from the screen and selection the previous one left, so the order of calls within
 * a test matters.
 */
#include "screens/screen.hpp"
#include "screens/fleet/fleet_subjects.hpp"
#include "screens/planet/planet_background.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/game.hpp"
#include "support/lead_pictures.hpp"

namespace astrel {
namespace {

std::unique_ptr<Game> GameWithPlanets(int planets) {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->DataDir = testing::StandInPictureFolder({"planet31.bmp"});
  // Planets count from 1, so slot 0 comes on top of PlanetCount.
  g->Planets.resize(static_cast<std::size_t>(planets) + 1);
  g->PlanetCount = static_cast<Integer>(planets);
  g->CurrentScreen = kStarMapScreen;
  return g;
}

TEST(ShowPlanetScreen, ShowsPlanetOneWhenNothingIsSelected) {
  auto g = GameWithPlanets(4);
  // Leftovers that entering must overwrite: planet 3 was shown last, yet with nothing selected
  // planet 1 comes up.
  g->CurrentPlanet = 3;
  g->OpenWindow = 6;
  g->PlanetScreen.Mode = 2;
  ShowPlanetScreen(*g);
  EXPECT_EQ(g->CurrentScreen, kPlanetScreen);
  EXPECT_EQ(g->CurrentPlanet, 1);
  EXPECT_EQ(g->OpenWindow, 0);
  EXPECT_EQ(g->PlanetScreen.Mode, 0);
  EXPECT_EQ(g->PlanetScreen.OrbitUnits.size(), 1001u);
}

TEST(ShowPlanetScreen, FollowsTheSelectedFleetOrTheShipsAtAPlanet) {
  auto g = GameWithPlanets(4);
  g->Fleets[2].InUse = true;
  g->Fleets[2].Position = 4;
  // Planet and fleet are both selected, and the fleet wins: its position, planet 4, is shown
  // instead of planet 2.
  g->MapPlanet = 2;
  g->MapFleet = 2;
  ShowPlanetScreen(*g);
  EXPECT_EQ(g->CurrentPlanet, 4);
  EXPECT_EQ(g->MapFleet, 0);

  g->MapFleet = -3;
  ShowPlanetScreen(*g);
  EXPECT_EQ(g->CurrentPlanet, 3);
}

TEST(ShowPlanetScreen, TheBackgroundIsTheSurfaceRaceOneSurveyed) {
  auto g = GameWithPlanets(2);
  EXPECT_EQ(PlanetBackgroundName(*g, 1), "planet00.bmp");
  g->Planets[1].LastSurvey[1] = 4;
  g->Planets[1].Environment[1] = 3;
  g->Planets[1].Size[1] = 1;
  g->Planets[1].Environment[0] = 5;  // the truth may differ from what was seen
  // The digits are the environment and size in slot 1, here 3 and 1; slot 0 holds the true values
  // and is not used.
  EXPECT_EQ(PlanetBackgroundName(*g, 1), "planet31.bmp");
  // Index 9 lies beyond the two planets and gets the name of an unsurveyed one.
  EXPECT_EQ(PlanetBackgroundName(*g, 9), "planet00.bmp");
}

TEST(ShowFleetScreen, FromThePlanetScreenShowsTheShipsAtThatPlanet) {
  auto g = GameWithPlanets(4);
  g->MapPlanet = 2;
  ShowPlanetScreen(*g);
  ShowFleetScreen(*g);
  EXPECT_EQ(g->MapFleet, -2);
  EXPECT_EQ(g->FleetScreenStart, -2);
  EXPECT_EQ(g->MapPlanet, 0);
  EXPECT_EQ(g->FleetScreen.ShipSelection.size(), 33u);
  EXPECT_EQ(g->FleetScreen.ShipRow, 1);
}

TEST(ShowFleetScreen, WithNothingSelectedShowsTheFirstFleetOrElseTheFirstSurveyedPlanet) {
  auto g = GameWithPlanets(4);
  g->Planets[3].LastSurvey[1] = 1;
  ShowFleetScreen(*g);
  EXPECT_EQ(g->MapFleet, -3);
  ShowStarMap(*g);
  // ShowStarMap has turned -3 into a selected planet 3, so the selection must be cleared again or
  // the next switch would not start from nothing.
  g->MapPlanet = 0;
  g->MapFleet = 0;
  g->Fleets[7].InUse = true;
  // A second fleet shows that the lowest index is taken, ahead of the surveyed planet.
  g->Fleets[9].InUse = true;
  ShowFleetScreen(*g);
  EXPECT_EQ(g->MapFleet, 7);
}

TEST(ShowStarMap, LeavingTheShipsAtAPlanetSelectsThatPlanet) {
  auto g = GameWithPlanets(4);
  g->MapPlanet = 3;
  ShowFleetScreen(*g);
  ShowStarMap(*g);
  EXPECT_EQ(g->MapPlanet, 3);
  EXPECT_EQ(g->MapFleet, 0);
  EXPECT_TRUE(g->FleetScreen.ShipSelection.empty());
}

TEST(ScreenSwitches, EachScreenPreparesItsListsAndLeavingEmptiesThem) {
  // More planets than the 400 fleet slots, so the row list must be sized by the planets: 450 plus
  // slot 0.
  auto g = GameWithPlanets(450);
  ShowReportsScreen(*g);
  EXPECT_EQ(g->ReportsScreen.ReportTab, 2);
  EXPECT_EQ(g->ReportsScreen.ReportRows.size(), 451u);
  ShowCombatScreen(*g);
  EXPECT_TRUE(g->ReportsScreen.ReportRows.empty());
  EXPECT_EQ(g->CombatScreen.Particles.size(), 101u);
  ShowResearchScreen(*g);
  // Unlike the report rows, the particle list shrinks to one entry on leaving instead of becoming
  // empty.
  EXPECT_EQ(g->CombatScreen.Particles.size(), 1u);
  EXPECT_EQ(g->ResearchScreen.SavedAllocation.size(), 6u);
  // Slot 0 at -1 means that no slider handle is held.
  EXPECT_EQ(g->ResearchScreen.SavedAllocation[0], -1);
  EXPECT_EQ(g->ResearchScreen.Bubbles.size(), 51u);
  g->CurrentScreen = 42;
  ShowCurrentScreen(*g);
  EXPECT_EQ(g->CurrentScreen, 42) << "an unknown screen is left as it is";
}

}  // namespace
}  // namespace astrel
