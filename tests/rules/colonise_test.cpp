#include "rules/colonise.hpp"

#include <gtest/gtest.h>

#include "input/click_actions.hpp"
#include "state/hot_areas.hpp"

#include "support/b_ship_fixture.hpp"
#include "state/window_state.hpp"
#include "windows/colonise_window.hpp"

namespace astrel {
namespace {

using namespace astrel::ship_fixture;

// A settler design carrying a colony pod and an advanced colony pod, both of
// which set down a colony base, and the free planet 2 with rubble on the
// first cell of the opening order.
struct ColonyScene {
  std::unique_ptr<Game> g = MakeShipGame();
  ColonyScene() {
    ShipDesign& d = MakeDesign(*g, 1, 3, 3, "Settler");
    d.Slots[5] = 3;
    d.SlotComponents[5][0] = kColonyPod;
    d.SlotComponents[5][2] = kAdvancedColonyPod;  // an empty cell between them
    g->Planets[2].Environment[0] = 4;
    PutBuilding(*g, 1, 2, kRubbleType, 6, 6);
    PutBuilding(*g, 2, 1, kShippedShipyard, 6, 6);
    g->Fleets[1].InUse = true;
    g->Fleets[1].Position = 2;
    PutShip(*g, 5, 1, 3, 1, 0).CanColonise = true;   // the settler, in fleet 1 at planet 2
    PutShip(*g, 6, 2, 1, 0, 2).CanColonise = true;   // a Cretan colony ship at planet 2
    PutShip(*g, 7, 1, 3, 0, 3).CanColonise = true;   // another settler elsewhere
    PutShip(*g, 8, 1, 2, 1, 0);                      // an escort in fleet 1
    g->Planets[2].Colonisable = true;
  }
};

TEST(Colonise, TwoModulesFoundAColonyOfTwoBasesOnTheFirstOpeningCells) {
  ColonyScene scene;
  Game& g = *scene.g;
  g.ColonyShip = 0;
  g.ColonyPlanet = 2;  // the planet screen's colonise button
  ColoniseWithColonyShip(g);

  EXPECT_EQ(g.ColonyShip, 5);
  const Planet& planet = g.Planets[2];
  EXPECT_EQ(planet.Owner[0], 1);
  EXPECT_EQ(planet.Population[0], 2000);
  EXPECT_FALSE(planet.Colonisable);

  // The first base takes the lowest free slot and sweeps the rubble off its
  // cell; the second base then reuses the rubble's slot. Each module lands
  // on the opening cell of its own place in the colony row, so the empty
  // cell between them leaves the second opening cell free.
  const PlanetBuilding& first = g.PlanetBuildings[3];
  const PlanetBuilding& second = g.PlanetBuildings[1];
  for (const PlanetBuilding* b : {&first, &second}) {
    EXPECT_TRUE(b->InUse);
    EXPECT_EQ(b->PlanetId, 2);
    EXPECT_EQ(b->BuildingId, kColonyBase);
    EXPECT_EQ(b->HitPoints, 250);
    EXPECT_TRUE(b->Powered);
    EXPECT_FLOAT_EQ(b->Progress, 8.0f);
    EXPECT_FALSE(b->Building);
  }
  EXPECT_EQ(first.GridX, g.BuildOrder[1][1]);
  EXPECT_EQ(first.GridY, g.BuildOrder[1][2]);
  EXPECT_EQ(second.GridX, g.BuildOrder[3][1]);
  EXPECT_EQ(second.GridY, g.BuildOrder[3][2]);
  EXPECT_EQ(planet.BuildingGrid[g.BuildOrder[2][1]][g.BuildOrder[2][2]], 0);
  EXPECT_EQ(planet.BuildingGrid[first.GridX][first.GridY], 3);
  EXPECT_EQ(planet.BuildingGrid[second.GridX][second.GridY], 1);

  EXPECT_FALSE(g.Ships[5].InUse);
  EXPECT_EQ(g.Fleets[1].NumShips, 1);
  EXPECT_FALSE(g.Ships[6].CanColonise);
  EXPECT_TRUE(g.Ships[7].CanColonise);
}

TEST(Colonise, PlanetIsFoundFromTheShipsFleet) {
  ColonyScene scene;
  Game& g = *scene.g;
  g.ColonyShip = 5;  // the fleet screen's colony button
  g.ColonyPlanet = 0;
  ColoniseWithColonyShip(g);
  EXPECT_EQ(g.ColonyPlanet, 2);
  EXPECT_EQ(g.Planets[2].Owner[0], 1);
}

TEST(Colonise, NothingHappensWithoutShipOrPlanet) {
  struct Case {
    const char* what;
    int ship, planet;
  };
  const Case cases[] = {
      {"neither given", 0, 0},
      {"no colony ship of the race at the planet", 0, 1},
      {"a ship lying nowhere", 9, 0},
      {"a used-up ship", 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColonyScene scene;
    Game& g = *scene.g;
    PutShip(g, 9, 1, 3, 0, 0).CanColonise = true;
    PutShip(g, 10, 1, 3, 1, 0).InUse = false;
    g.ColonyShip = static_cast<Integer>(c.ship);
    g.ColonyPlanet = static_cast<Integer>(c.planet);
    ColoniseWithColonyShip(g);
    EXPECT_EQ(g.Planets[2].Owner[0], 0);
    EXPECT_EQ(g.Planets[1].Population[0], 0);
    EXPECT_TRUE(g.Ships[5].InUse);
  }
}

TEST(Colonise, WithTooFewBuildingSlotsThePlayerIsToldAndNothingChanges) {
  ColonyScene scene;
  Game& g = *scene.g;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) g.PlanetBuildings[b].InUse = true;
  g.PlanetBuildings[900].InUse = false;  // room for one base of the two
  g.ColonyShip = 5;
  g.ColonyPlanet = 2;
  ColoniseWithColonyShip(g);
  EXPECT_EQ(g.OpenWindow, kWindowMessage);
  EXPECT_EQ(g.MessageLine1, "The empire cannot run any more buildings.");
  EXPECT_EQ(g.Planets[2].Owner[0], 0);
  EXPECT_TRUE(g.Ships[5].InUse);
  EXPECT_FALSE(g.PlanetBuildings[900].InUse);
  EXPECT_FALSE(g.PlanetBuildings[0].InUse);
}

TEST(Colonise, TheColoniseWindowsChoiceLeavesTheRefusalOnShow) {
  ColonyScene scene;
  Game& g = *scene.g;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) g.PlanetBuildings[b].InUse = true;
  g.ColonyShip = 5;
  g.ColonyPlanet = 2;
  g.OpenWindow = kWindowColonise;
  g.HotIndex = 1;  // "colonise"
  RunReleaseAction(g, kHotColoniseChoice, 1);
  EXPECT_EQ(g.OpenWindow, kWindowMessage) << "the player is told why nothing was founded";
  EXPECT_EQ(g.MessageLine1, "The empire cannot run any more buildings.");
}

}  // namespace
}  // namespace astrel
