/*
 * Checks the orders a player gives on the planet screen: selecting a cell, listing what can be
 * built or upgraded there, placing the choice, and reordering, demolishing and opening the work
 * panel. Each test makes its own game, puts buildings into numbered slots, calls the screen
 * function and reads the result from shared game state. A placed order shows up in the building's
 * slot, the planet's grid and its task queue together, so the tests look at several of them. Tests
 * that place an order fill ChoiceList and ListChoice by hand instead of building the list first.
 */
#include "screens/planet/planet_choices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/construction.hpp"
#include "support/a_planet_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::planet_fixture;

// Cell number of grid column x, row y.
int Cell(int x, int y) { return x + 11 * (y - 1); }

// Entry 0 of ChoiceList holds the number of rows and the rows follow from entry 1, so {2, kHut,
// kTower} gives two types. The count must not exceed the entries behind it. A list with no entries
// at all gives no rows.
std::vector<int> Choices(const Game& g) {
  if (g.PlanetScreen.ChoiceList.empty()) return {};
  return std::vector<int>(g.PlanetScreen.ChoiceList.begin() + 1, g.PlanetScreen.ChoiceList.begin() + 1 + g.PlanetScreen.ChoiceList[0]);
}

bool Offers(const Game& g, int type) {
  const std::vector<int> rows = Choices(g);
  return std::find(rows.begin(), rows.end(), type) != rows.end();
}

TEST(PlanetOrders, SelectingACellInAListModeOpensTheListItCalls) {
  struct Case {
    const char* what;
    int entry;  // -1 unusable, 0 empty, > 0 a building
    bool hasWork;
    int mode;
  };
  // A grid entry above 0 is a building's slot number, which is why the building cases use 1. The
  // empty cell ends in the mode it started from, so there the reset of ListChoice from 2 to 0 is
  // the visible effect.
  const Case cases[] = {{"unusable", -1, false, kPlanetQueueList},
                        {"empty", 0, false, kPlanetBuildList},
                        {"idle building", 1, false, kPlanetUpgradeList},
                        {"building with work", 1, true, kPlanetWorkSite}};
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    if (c.entry > 0) {
      // PutBuilding takes the slot, the planet, the type and the grid place, and returns the slot
      // by reference, so the flag is set on the stored building.
      PutBuilding(*g, 1, 1, kPowerPlant, 3, 4).NeedsWork = c.hasWork;
    } else {
      g->Planets[1].BuildingGrid[3][4] = static_cast<Integer>(c.entry);
    }
    g->PlanetScreen.Mode = kPlanetBuildList;
    g->PlanetScreen.ListChoice = 2;
    SelectCell(*g, Cell(3, 4));
    EXPECT_EQ(g->PlanetScreen.SelectedCell, Cell(3, 4)) << c.what;
    EXPECT_EQ(g->PlanetScreen.Mode, c.mode) << c.what;
    EXPECT_EQ(g->PlanetScreen.ListChoice, 0) << c.what;
  }
}

TEST(PlanetOrders, SelectingTheSameCellOrInTheOverviewChangesNoList) {
  auto g = MakePlanetGame();
  g->PlanetScreen.Mode = kPlanetOverview;
  SelectCell(*g, Cell(2, 2));
  EXPECT_EQ(g->PlanetScreen.SelectedCell, Cell(2, 2));
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetOverview);
  EXPECT_TRUE(g->PlanetScreen.ChoiceList.empty());

  // The cell is already selected, so this hand-made list and its choice must survive the second
  // call.
  g->PlanetScreen.Mode = kPlanetBuildList;
  g->PlanetScreen.ChoiceList = {1, kHut};
  g->PlanetScreen.ListChoice = 1;
  SelectCell(*g, Cell(2, 2));
  EXPECT_EQ(g->PlanetScreen.ListChoice, 1);
  EXPECT_EQ(Choices(*g), std::vector<int>{kHut});
}

TEST(PlanetOrders, BuildListOffersAvailableBuildableTypesOnce) {
  auto g = MakePlanetGame();
  g->BuildingAvailable[1][kFactory] = false;
  PutBuilding(*g, 1, 1, kInstitute, 1, 1);        // unique on its planet
  PutBuilding(*g, 2, 2, kStockExchange, 1, 1);     // one per empire, but planet 2 is not ours
  PutBuilding(*g, 3, 3, kCapitol, 1, 1);
  // Ownership is what makes the capitol count: the stock exchange on planet 2 is also one per
  // empire, yet it stays on offer.
  g->Planets[3].Owner[0] = 1;                      // a capitol on another of our planets
  g->PlanetScreen.SelectedCell = Cell(6, 6);
  BuildChoiceList(*g);
  EXPECT_FALSE(Offers(*g, kFactory)) << "not available";
  EXPECT_FALSE(Offers(*g, kRubble)) << "cannot be built";
  EXPECT_FALSE(Offers(*g, kInstitute)) << "unique, already here";
  EXPECT_FALSE(Offers(*g, kCapitol)) << "one per empire, already on planet 3";
  EXPECT_TRUE(Offers(*g, kStockExchange)) << "the one standing is on a foreign planet";
  EXPECT_TRUE(Offers(*g, kHut));
  const std::vector<int> rows = Choices(*g);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));

  g->PlanetScreen.SubTypeFilter = 7;  // power
  BuildChoiceList(*g);
  EXPECT_EQ(Choices(*g), (std::vector<int>{kPowerPlant, kFusionReactor, kSmallGenerator}));
}

TEST(PlanetOrders, UpgradeListOffersUpgradableTypesOfTheSameKind) {
  auto g = MakePlanetGame();
  PutBuilding(*g, 1, 1, kPowerPlant, 6, 5);
  g->PlanetScreen.SelectedCell = Cell(6, 5);
  CheckUpgradeHere(*g);
  EXPECT_TRUE(g->PlanetScreen.CanUpgradeHere);
  BuildChoiceList(*g);
  // The small generator passes the power filter in the test above but is not offered as an
  // upgrade, so sharing a sub-type is not enough.
  EXPECT_EQ(Choices(*g), std::vector<int>{kFusionReactor});

  g->BuildingAvailable[1][kFusionReactor] = false;
  ClearChoices(*g);
  // CanUpgradeHere is a stored field, so it has to be worked out again after availability changes.
  CheckUpgradeHere(*g);
  EXPECT_FALSE(g->PlanetScreen.CanUpgradeHere);
  BuildChoiceList(*g);
  EXPECT_TRUE(Choices(*g).empty());
}

TEST(PlanetOrders, PlacingANewBuildingQueuesItLastAndWarnsOfPower) {
  auto g = MakePlanetGame();
  PlanetBuilding& first = PutBuilding(*g, 1, 1, kHut, 1, 1);
  first.Building = true;
  // Gives the hut place 1, so that the tower has a task ahead of it and must come second.
  RenumberQueue(*g, 1);
  g->Planets[1].PowerProduced[0] = 10;
  g->Planets[1].PowerUsed[0] = 5;
  g->PlanetScreen.SelectedCell = Cell(4, 7);
  g->PlanetScreen.ChoiceList = {2, kHut, kTower};  // the tower needs 6 power
  // ListChoice counts rows from 1, matching the list's layout, so 2 picks the tower.
  g->PlanetScreen.ListChoice = 2;
  PlaceChosenOrder(*g);
  const int b = g->Planets[1].BuildingGrid[4][7];
  ASSERT_EQ(b, 2) << "the first free slot";
  const PlanetBuilding& tower = g->PlanetBuildings[b];
  EXPECT_TRUE(tower.InUse);
  EXPECT_EQ(tower.BuildingId, kTower);
  EXPECT_EQ(tower.PlanetId, 1);
  EXPECT_EQ(tower.GridX, 4);
  EXPECT_EQ(tower.GridY, 7);
  EXPECT_TRUE(tower.Building);
  EXPECT_FALSE(tower.NeedsWork);
  EXPECT_EQ(tower.QueuePos, 2);
  EXPECT_EQ(g->Planets[1].TaskCount, 2);
  EXPECT_EQ(g->PlanetScreen.ListChoice, 0);
  // Power in use would be 5 + 6 = 11 against 10 produced. That only warns: the tower is already
  // placed and queued when the window opens.
  EXPECT_EQ(g->OpenWindow, 6);
  EXPECT_EQ(g->MessageLine1, "The planet does not have enough power");
  EXPECT_EQ(g->MessageLine2, "to support this building");
}

TEST(PlanetOrders, UpgradeHalvesTheWorkHeldAndCountsOnlyTheExtraPower) {
  auto g = MakePlanetGame();
  PlanetBuilding& lab = PutBuilding(*g, 5, 1, kResearchLab, 2, 3);  // uses 3 power
  lab.Progress = 40;
  g->Planets[1].PowerProduced[0] = 6;
  g->Planets[1].PowerUsed[0] = 3;
  g->PlanetScreen.SelectedCell = Cell(2, 3);
  g->PlanetScreen.ChoiceList = {1, kInstitute};  // uses 5: 3 - 3 + 5 = 5 fits into 6
  g->PlanetScreen.ListChoice = 1;
  PlaceChosenOrder(*g);
  // The building keeps its old type while the work is pending, and UpgradeTo holds the new one.
  EXPECT_EQ(lab.BuildingId, kResearchLab);
  EXPECT_EQ(lab.UpgradeTo, kInstitute);
  EXPECT_TRUE(lab.NeedsWork);
  EXPECT_FLOAT_EQ(lab.Progress, 20.0f);
  EXPECT_EQ(lab.QueuePos, 1);
  EXPECT_EQ(g->Planets[1].Construction[0], 5);
  // No window opens because the lab's own 3 power is taken off first. Adding 5 to the 3 in use
  // would give 8, over the 6 produced.
  EXPECT_EQ(g->OpenWindow, 0);
}

TEST(PlanetOrders, WithNoCellSelectedTheBuildingTakesTheFirstFreeSiteInOrder) {
  auto g = MakePlanetGame();
  // Each BuildOrder row holds a site's column at index 1 and its row at index 2. The capitol takes
  // the first site, so the hut must go to the second.
  const int x1 = g->BuildOrder[1][1], y1 = g->BuildOrder[1][2];
  const int x2 = g->BuildOrder[2][1], y2 = g->BuildOrder[2][2];
  PutBuilding(*g, 1, 1, kCapitol, x1, y1);
  g->PlanetScreen.SelectedCell = 0;
  g->PlanetScreen.ChoiceList = {1, kHut};
  g->PlanetScreen.ListChoice = 1;
  PlaceChosenOrder(*g);
  EXPECT_EQ(g->Planets[1].BuildingGrid[x2][y2], 2);
  EXPECT_EQ(g->PlanetBuildings[2].GridX, x2);
  EXPECT_EQ(g->PlanetBuildings[2].GridY, y2);
}

TEST(PlanetOrders, RefusedWhenNoSlotOrNoSiteIsFree) {
  struct Case {
    const char* what;
    bool fillSlots;
    bool fillGrid;
    int selectedCell;
  };
  const Case cases[] = {{"all building slots used", true, false, Cell(2, 2)},
                        {"all building slots used, no cell", true, false, 0},
                        {"no free site", false, true, 0}};
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    if (c.fillSlots) {
      // Slots are shared by all planets. Giving them to planet 3 uses them up without adding tasks
      // to planet 1, whose count must stay 0.
      for (int b = 1; b <= 1000; ++b) {
        g->PlanetBuildings[b].InUse = true;
        g->PlanetBuildings[b].PlanetId = 3;
      }
    }
    if (c.fillGrid) {
      for (int x = 1; x <= 11; ++x) {
        // With -1 in every cell the planet has no usable site, while the building slots stay free.
        for (int y = 1; y <= 11; ++y) g->Planets[1].BuildingGrid[x][y] = -1;
      }
    }
    g->PlanetScreen.SelectedCell = static_cast<Integer>(c.selectedCell);
    g->PlanetScreen.ChoiceList = {1, kHut};
    g->PlanetScreen.ListChoice = 1;
    PlaceChosenOrder(*g);
    EXPECT_EQ(g->OpenWindow, 6) << c.what;
    EXPECT_FALSE(g->MessageLine1.empty()) << c.what;
    EXPECT_FALSE(g->MessageLine2.empty()) << c.what;
    EXPECT_EQ(g->Planets[1].TaskCount, 0) << c.what;
    EXPECT_EQ(g->PlanetScreen.ListChoice, 0) << c.what;
    if (c.selectedCell != 0) {
      // A refused order must leave nothing behind: the chosen cell stays empty here, and below the
      // free slot stays unused.
      EXPECT_EQ(g->Planets[1].BuildingGrid[2][2], 0) << c.what;
    }
    if (!c.fillSlots) {
      EXPECT_FALSE(g->PlanetBuildings[1].InUse) << c.what;
    }
  }
}

TEST(PlanetOrders, MovingTasksSwapsPlacesAndTheHeadFollows) {
  auto g = MakePlanetGame();
  for (int b = 1; b <= 3; ++b) PutBuilding(*g, b, 1, kHut, b, 1).Building = true;
  RenumberQueue(*g, 1);  // slots 1, 2, 3 in places 1, 2, 3
  g->HotIndex = 2;
  MoveQueueRow(*g, kQueueUp);
  EXPECT_EQ(g->PlanetBuildings[2].QueuePos, 1);
  EXPECT_EQ(g->PlanetBuildings[1].QueuePos, 2);
  EXPECT_EQ(g->Planets[1].Construction[0], 2);
  // HotIndex is a place in the queue, not a slot. The order is now 2, 1, 3, so moving place 1 down
  // moves slot 2 and puts slot 1 back at the head.
  g->HotIndex = 1;
  MoveQueueRow(*g, kQueueDown);
  EXPECT_EQ(g->Planets[1].Construction[0], 1);
  EXPECT_EQ(Choices(*g), (std::vector<int>{kHut, kHut, kHut}));

  g->HotIndex = 3;
  MoveQueueRow(*g, kQueueDown);  // nothing below the last: the head stays
  EXPECT_EQ(g->PlanetBuildings[3].QueuePos, 3);
  EXPECT_EQ(g->Planets[1].Construction[0], 1);
}

TEST(PlanetOrders, QueueListShowsEachTaskWithItsKindAndEstimate) {
  auto g = MakePlanetGame();
  PutBuilding(*g, 4, 1, kHut, 1, 1).Building = true;
  PlanetBuilding& plant = PutBuilding(*g, 2, 1, kPowerPlant, 2, 1);
  plant.NeedsWork = true;
  plant.UpgradeTo = kFusionReactor;
  PutBuilding(*g, 3, 1, kFactory, 3, 1).HitPoints = 100;
  // The factory has no work flag set, only lowered hit points, so it must be marked before
  // RenumberQueue for it to get a place.
  MarkDamagedBuildings(*g);
  RenumberQueue(*g, 1);
  BuildQueueList(*g);
  // Places follow the slot numbers 2, 3, 4, although slot 4 was filled first. The plant is listed
  // under its present type, not the reactor it will become.
  EXPECT_EQ(Choices(*g), (std::vector<int>{kPowerPlant, kFactory, kHut}));
  // Index 0 gives the kind of task: 1 for the upgrade, 2 for the repair and 0 for the new
  // building. A row that does not exist also gives 0, so 0 alone does not prove there is a task.
  EXPECT_EQ(QueueInfoAt(*g, 0, 1), 1);
  EXPECT_EQ(QueueInfoAt(*g, 0, 2), 2);
  EXPECT_EQ(QueueInfoAt(*g, 1, 2), 50);
  EXPECT_EQ(QueueInfoAt(*g, 0, 3), 0);
  EXPECT_EQ(QueueInfoAt(*g, 0, 9), 0) << "no such row";
}

TEST(PlanetOrders, DemolishingLeavesRubbleWithTheBuildingsHitPoints) {
  auto g = MakePlanetGame();
  PlanetBuilding& factory = PutBuilding(*g, 7, 1, kFactory, 5, 5);
  factory.HitPoints = 120;
  factory.Progress = 3;
  g->PlanetScreen.SelectedCell = Cell(5, 5);
  DemolishSelected(*g);
  // The rubble stays in the factory's slot 7, so the reference still shows the result and the
  // queue head is 7.
  EXPECT_EQ(factory.BuildingId, kRubble);
  EXPECT_TRUE(factory.NeedsWork);
  EXPECT_EQ(factory.HitPoints, 120);
  EXPECT_FLOAT_EQ(factory.Progress, 0.0f);
  EXPECT_EQ(factory.QueuePos, 1);
  EXPECT_EQ(g->Planets[1].Construction[0], 7);

  factory.Progress = 60;
  DemolishSelected(*g);  // clearing again starts the clearing over
  EXPECT_FLOAT_EQ(factory.Progress, 0.0f);
  // The site was already queued, so starting over must not add a second task.
  EXPECT_EQ(g->Planets[1].TaskCount, 1);

  PlanetBuilding& rubble = PutBuilding(*g, 8, 1, kRubble, 6, 5);  // rubble not yet queued
  rubble.Progress = 9;
  g->PlanetScreen.SelectedCell = Cell(6, 5);
  DemolishSelected(*g);
  EXPECT_TRUE(rubble.NeedsWork);
  EXPECT_FLOAT_EQ(rubble.Progress, 0.0f);
  EXPECT_EQ(rubble.QueuePos, 2);

  g->PlanetScreen.SelectedCell = Cell(9, 9);  // an empty cell: nothing to demolish
  DemolishSelected(*g);
  EXPECT_EQ(g->Planets[1].TaskCount, 2);
}

TEST(PlanetOrders, OpeningTheWorkPanelPicksTheListAndSellsTheIdleStock) {
  auto g = MakePlanetGame();
  PutBuilding(*g, 1, 1, kCapitol, 6, 6);
  g->Planets[1].ProductionStock[0] = 25;
  g->PlanetScreen.SelectedCell = 0;
  OpenWorkPanel(*g);
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetQueueList);
  // Read directly, not through Choices, because the list must hold its count of 0 and not merely
  // be empty.
  EXPECT_EQ(g->PlanetScreen.ChoiceList[0], 0);
  // With no task waiting, the stock drops from 25 to 5, so a remainder is kept.
  EXPECT_EQ(g->Planets[1].ProductionStock[0], 5);
  EXPECT_FLOAT_EQ(g->Races[1].Income, 0.0f);

  g->PlanetScreen.SelectedCell = static_cast<Integer>(Cell(2, 2));
  // Set on purpose for an empty cell, to show that opening the panel clears a leftover flag.
  g->PlanetScreen.CanUpgradeHere = true;
  OpenWorkPanel(*g);
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
  EXPECT_TRUE(Offers(*g, kHut));
  EXPECT_FALSE(g->PlanetScreen.CanUpgradeHere);
}

}  // namespace
}  // namespace astrel
