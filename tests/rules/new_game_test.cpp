/*
 * Checks the steps that set up a new game, first one by one on small maps and then together on the
 * shipped data. BuildPlanetGrids has to run before ScatterRubble and StartFirstTask, because both
 * read the grid to find out which cells are usable or taken. A grid cell holds -1 where nothing
 * can be built, 0 where it is empty, and otherwise the number of the building slot standing there.
 * Grid and slot table therefore describe the same buildings twice, and many checks compare the
 * two. The ShippedNewGame tests look at the finished result, including the order in which the
 * slots were filled.
 */
#include "rules/new_game.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "basic/numbers.hpp"
#include "basic/random.hpp"
#include "data/loaders.hpp"
#include "rules/economy.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

// Planets are numbered from 1 in the order of the list, with slot 0 left as padding. Only the true
// size at index 0 is set, so names, owners and positions stay at their defaults.
std::unique_ptr<Game> GameWithPlanets(std::initializer_list<int> sizes) {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->PlanetCount = static_cast<Integer>(sizes.size());
  g->Planets.assign(sizes.size() + 1, Planet{});
  int p = 1;
  for (int size : sizes) g->Planets[p++].Size[0] = static_cast<Integer>(size);
  return g;
}

// Counts taken cells as well as empty ones, since a slot number is also above -1.
int UsableCells(const Planet& planet) {
  int usable = 0;
  for (int x = 1; x <= kGridSize; ++x)
    for (int y = 1; y <= kGridSize; ++y) usable += planet.BuildingGrid[x][y] >= 0;
  return usable;
}

// The usable square is centred on cell 6 and has sides of 3 + 2 * size: size 2 runs from 3 to 9,
// which is 7 by 7 or 49 cells. Sizes outside 0 to 3 get no usable cell at all.
TEST(BuildPlanetGrids, UsableSquareGrowsWithPlanetSize) {
  struct Case {
    int size, usable, low, high;
  };
  const Case cases[] = {{0, 9, 5, 7}, {1, 25, 4, 8}, {2, 49, 3, 9}, {3, 81, 2, 10}, {4, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    auto g = GameWithPlanets({c.size});
    BuildPlanetGrids(*g);
    const Planet& planet = g->Planets[1];
    EXPECT_EQ(UsableCells(planet), c.usable) << "size " << c.size;
    // With no usable square low is 0, and the check of low - 1 below would index before the grid.
    if (c.usable == 0) continue;
    EXPECT_EQ(planet.BuildingGrid[c.low][c.low], 0) << "size " << c.size;
    EXPECT_EQ(planet.BuildingGrid[c.high][c.high], 0) << "size " << c.size;
    // One step outside the square, once before its low edge and once past its high edge.
    EXPECT_EQ(planet.BuildingGrid[c.low - 1][c.low], -1) << "size " << c.size;
    EXPECT_EQ(planet.BuildingGrid[c.high][c.high + 1], -1) << "size " << c.size;
  }
}

// Slot 4 is the valid one. Slot 5 is not in use, slot 6 lies off the grid, and slot 7 names planet
// 9 on a map of two. Cells (2, 2) and (3, 3) are usable on a planet of size 3, so a 0 there shows
// that slots 5 and 7 left no mark.
TEST(BuildPlanetGrids, BuildingsStandOnTheirCellsAndStrayOnesNowhere) {
  auto g = GameWithPlanets({3, 1});
  g->PlanetBuildings[4] = PlanetBuilding{.InUse = true, .PlanetId = 2, .BuildingId = 1, .GridX = 6, .GridY = 5};
  g->PlanetBuildings[5] = PlanetBuilding{.InUse = false, .PlanetId = 1, .BuildingId = 1, .GridX = 2, .GridY = 2};
  g->PlanetBuildings[6] = PlanetBuilding{.InUse = true, .PlanetId = 1, .BuildingId = 1, .GridX = 12, .GridY = 0};
  g->PlanetBuildings[7] = PlanetBuilding{.InUse = true, .PlanetId = 9, .BuildingId = 1, .GridX = 3, .GridY = 3};
  BuildPlanetGrids(*g);
  EXPECT_EQ(g->Planets[2].BuildingGrid[6][5], 4);
  EXPECT_EQ(g->Planets[1].BuildingGrid[2][2], 0);
  EXPECT_EQ(g->Planets[1].BuildingGrid[3][3], 0);
  EXPECT_EQ(g->Planets[1].BuildingGrid[0][0], 0);  // row and column 0 are never touched
}

TEST(ScatterRubble, DrawsFromTheGeneratorAndSkipsTakenCells) {
  auto g = GameWithPlanets({3, 2, 7});
  BuildPlanetGrids(*g);
  // Work out where the first try lands and put a building there first.
  RandomGenerator probe;
  // A new generator gives the same sequence as the one in a new Game, so these two draws foretell
  // the first try on planet 1. Column x has to be drawn before y, and in separate statements, to
  // keep that order.
  const int x = CInt(Int(Rnd(probe) * 11) + 1);
  const int y = CInt(Int(Rnd(probe) * 11) + 1);
  g->Planets[1].BuildingGrid[x][y] = 1;
  g->PlanetBuildings[1] = PlanetBuilding{.InUse = true, .PlanetId = 1, .BuildingId = 1, .GridX = Integer(x), .GridY = Integer(y)};

  // Slot 1 is taken, so rubble starts at 2. The return value is the first slot after the last
  // piece, which makes the new pieces the slots from 2 up to but not including next.
  const int next = ScatterRubble(*g, 2);
  int tiles = 0;
  for (int b = 2; b < next; ++b) {
    const PlanetBuilding& r = g->PlanetBuildings[b];
    ++tiles;
    EXPECT_TRUE(r.InUse);
    EXPECT_EQ(r.BuildingId, kRubbleBuilding);
    EXPECT_GE(r.HitPoints, 100);
    EXPECT_LE(r.HitPoints, 199);
    EXPECT_NE(r.PlanetId, 3) << "a planet of size 7 has no usable cell";
    EXPECT_EQ(g->Planets[r.PlanetId].BuildingGrid[r.GridX][r.GridY], b);
  }
  EXPECT_EQ(g->Planets[1].BuildingGrid[x][y], 1) << "the lost try must not cover the building";
  // A planet gets as many tries as its size, and a try on a taken or unusable cell is lost. Planet
  // 1 loses one of its 3, planet 2 has 2, and planet 3 has nowhere to put any, so at most 4 pieces
  // lie.
  EXPECT_LE(tiles, 3 - 1 + 2);
  EXPECT_FALSE(g->PlanetBuildings[next].InUse);
}

// Only one slot is left for the 9 tries on three planets of size 3. Either one piece is placed and
// the result is one past the last slot, or none is and the start value comes back.
TEST(ScatterRubble, StopsAtTheLastBuildingSlot) {
  auto g = GameWithPlanets({3, 3, 3});
  BuildPlanetGrids(*g);
  const int next = ScatterRubble(*g, kMaxBuildingSlots);
  EXPECT_LE(next, kMaxBuildingSlots + 1);
  int rubble = 0;
  for (int p = 1; p <= 3; ++p)
    for (int x = 1; x <= kGridSize; ++x)
      for (int y = 1; y <= kGridSize; ++y) rubble += g->Planets[p].BuildingGrid[x][y] > 0;
  EXPECT_EQ(rubble, next - kMaxBuildingSlots);
  EXPECT_LE(rubble, 1);
}

// Slots 1 to 3 are taken and the rubble in slot 2 lies on the building site (7, 7). The task still
// goes to slot 4, not 2, so the free slot is chosen before the rubble is cleared.
TEST(StartFirstTask, TakesTheFirstFreeSlotAndClearsTheSite) {
  auto g = GameWithPlanets({1});
  for (int b = 1; b <= 3; ++b) g->PlanetBuildings[b].InUse = true;
  g->PlanetBuildings[2] = PlanetBuilding{.InUse = true, .PlanetId = 1, .BuildingId = kRubbleBuilding, .GridX = 7, .GridY = 7};
  BuildPlanetGrids(*g);
  StartFirstTask(*g);
  const Planet& home = g->Planets[1];
  EXPECT_EQ(home.BuildingGrid[7][7], 4);
  EXPECT_EQ(home.Construction[0], 4);
  EXPECT_EQ(home.TaskCount, 1);
  const PlanetBuilding& task = g->PlanetBuildings[4];
  EXPECT_TRUE(task.InUse && task.Building && task.Powered && !task.NeedsWork);
  EXPECT_EQ(task.BuildingId, 7);
  EXPECT_EQ(task.QueuePos, 1);
  EXPECT_EQ(task.HitPoints, 1);
  EXPECT_FALSE(g->PlanetBuildings[2].InUse) << "the rubble under the site is cleared away";
}

// With no slot to give, the planet must stay as it was: a task count or a construction entry
// without a building behind it would point at nothing.
TEST(StartFirstTask, DoesNothingWhenEverySlotIsTaken) {
  auto g = GameWithPlanets({1});
  for (int b = 1; b <= kMaxBuildingSlots; ++b) g->PlanetBuildings[b].InUse = true;
  BuildPlanetGrids(*g);
  StartFirstTask(*g);
  EXPECT_EQ(g->Planets[1].Construction[0], 0);
  EXPECT_EQ(g->Planets[1].TaskCount, 0);
}

TEST(SetUpAvailability, StartingBuildingsComponentsAndSlotRows) {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->BuildingCount = 12;  // fewer types than the list names: the rest are left out
  g->ComponentCount = 20;
  SetUpBuildingAvailability(*g);
  SetUpComponentAvailability(*g);
  // Five rows are race 0 to 4 and 13 columns are building 0 to 12. Index 0 exists in both
  // directions but is never available.
  ASSERT_EQ(g->BuildingAvailable.size(), 5u);
  ASSERT_EQ(g->BuildingAvailable[1].size(), 13u);
  for (int r = 0; r <= 4; ++r) {
    for (int b = 0; b <= 12; ++b) {
      const bool expected = r > 0 && b >= 1 && b != 9;
      EXPECT_EQ(g->BuildingAvailable[r][b], expected) << "race " << r << " building " << b;
    }
    for (int c = 0; c <= 20; ++c) {
      const bool expected = r > 0 && (c == 1 || (c >= 3 && c <= 6) || (c >= 9 && c <= 11));
      EXPECT_EQ(g->ComponentAvailable[r][c], expected) << "race " << r << " component " << c;
    }
    for (int k = 0; k <= kSlotRows; ++k) {
      EXPECT_EQ(g->SlotTypeAvailable[r][k], r > 0 && k >= 1 && k <= 8) << "race " << r << " row " << k;
    }
  }
}

// ---- The shipped new game ---------------------------------------------------

class ShippedNewGame : public ::testing::Test {
 protected:
  // Builds a new game for each test, so a test may change it, as the ones that load table rows do.
  void SetUp() override { game = testing::NewShippedGameRecords(); }
  std::unique_ptr<Game> game;
};

TEST_F(ShippedNewGame, RacesStartAsTheyShould) {
  const Game& g = *game;
  EXPECT_EQ(g.Races[1].Name.Trimmed(), "Terrans");
  EXPECT_EQ(g.Races[2].Name.Trimmed(), "Cretans");
  EXPECT_EQ(g.Races[1].Treasury, 100.0f);
  EXPECT_EQ(g.Races[2].Treasury, 0.0f);
  EXPECT_EQ(g.Races[2].MaxTasks, 0);
  EXPECT_EQ(g.Races[2].Repair, 0);
  for (int k = 1; k <= kResearchFields; ++k) {
    EXPECT_EQ(g.Races[1].TechLevel[k], 1);
    EXPECT_EQ(g.Races[1].ResearchAllocation[k], 20);
    EXPECT_EQ(g.Races[2].TechLevel[k], 0);
  }
  EXPECT_EQ(g.Planets[1].Owner[0], 1);
  EXPECT_EQ(g.Planets[4].Owner[0], 2);
}

// The home world's opening figures are set after every planet's economy
// has been worked out, so they are what the first screens show.
TEST_F(ShippedNewGame, HomeWorldStartsWithItsOpeningFigures) {
  const Planet& home = game->Planets[1];
  EXPECT_EQ(home.LastSurvey[1], 1);
  EXPECT_EQ(home.Production[0], 120);
  EXPECT_EQ(home.ResearchOutput[0], 121);
  EXPECT_EQ(home.IntelligenceOutput[0], 10);
  EXPECT_EQ(home.DefenceStock[0][1], 5);
  EXPECT_EQ(home.YardTask[0], 0);
  EXPECT_EQ(home.YardSize[0], 50);
  EXPECT_EQ(home.ShipyardOutput[0], 0);
  EXPECT_EQ(home.PowerUsed[0], 5);
  EXPECT_EQ(home.PowerProduced[0], 5);
  EXPECT_EQ(home.MaxTasks, 1);
  EXPECT_EQ(home.TaskCount, 1);
  // Construction holds a building slot number, the same one the grid shows at the building site.
  EXPECT_EQ(home.Construction[0], home.BuildingGrid[7][7]);
}

// A ship is in a fleet or lies at a planet: ship 1 is in fleet 1, while ship 16 has fleet 0 and
// names planet 4. The closing loops make sure that no other ship or fleet slot is in use.
TEST_F(ShippedNewGame, FirstFleetOrbitsTheHomeWorldAndTheCretanShipLiesAtItsOwn) {
  const Game& g = *game;
  const Fleet& fleet = g.Fleets[1];
  EXPECT_TRUE(fleet.InUse);
  EXPECT_EQ(fleet.Name.Trimmed(), "Fleet 1");
  EXPECT_EQ(fleet.Status, 0);
  EXPECT_EQ(fleet.Position, 1);
  EXPECT_EQ(fleet.PosX, g.Planets[1].PosX);
  EXPECT_EQ(fleet.PosY, g.Planets[1].PosY);
  EXPECT_EQ(g.Ships[1].Fleet, 1);
  EXPECT_EQ(g.Ships[1].Name.Trimmed(), "ScoutShip 1");
  EXPECT_EQ(g.Ships[16].Planet, 4);
  EXPECT_EQ(g.Ships[16].Fleet, 0);
  EXPECT_EQ(g.Ships[16].Owner, 2);
  for (int s = 2; s <= kMaxShips; ++s) EXPECT_EQ(g.Ships[s].InUse, s == 16) << "ship " << s;
  for (int f = 2; f <= kMaxFleets; ++f) EXPECT_FALSE(g.Fleets[f].InUse) << "fleet " << f;
}

TEST_F(ShippedNewGame, StartingDesigns) {
  const Game& g = *game;
  EXPECT_EQ(g.ShipDesigns[1][1].Name.Trimmed(), "Long Distance Scout");
  EXPECT_TRUE(g.ShipDesigns[1][1].Valid);
  EXPECT_EQ(g.ShipDesigns[1][1].Material, 1);
  EXPECT_EQ(g.ShipDesigns[2][1].Name.Trimmed(), "Crusher");
  EXPECT_EQ(g.ShipDesigns[2][1].Material, 2);
  // Both races start with the same components in these slots and differ in name and material.
  for (int r : {1, 2}) {
    EXPECT_EQ(g.ShipDesigns[r][1].SlotComponents[1][0], 11);
    EXPECT_EQ(g.ShipDesigns[r][1].SlotComponents[1][1], 11);
    EXPECT_EQ(g.ShipDesigns[r][1].SlotComponents[1][2], 10);
    EXPECT_EQ(g.ShipDesigns[r][1].SlotComponents[2][0], 3);
    for (int d = 6; d <= kDesignSlots; ++d) EXPECT_FALSE(g.ShipDesigns[r][d].Active);
  }
}

// Building slots are filled in three runs: the n table buildings, then the rubble, then the first
// task. Slot numbers are what grids and tasks store, so a change in the order of these steps would
// renumber them.
TEST_F(ShippedNewGame, RubbleFollowsTheTableBuildingsAndTheTaskFollowsTheRubble) {
  Game& g = *game;
  const int n = g.PlanConCount;
  ASSERT_GT(n, 0);
  for (int b = 1; b <= n; ++b) {
    // Each call replaces the single PlanConRow in the Game, so the comparison has to come before
    // the next load. Table row b belongs in building slot b.
    LoadPlanCon(g, b);
    EXPECT_EQ(g.PlanetBuildings[b].PlanetId, g.PlanConRow.PlanetId) << "slot " << b;
    EXPECT_EQ(g.PlanetBuildings[b].BuildingId, g.PlanConRow.BuildingId) << "slot " << b;
    EXPECT_EQ(g.PlanetBuildings[b].GridX, g.PlanConRow.GridX) << "slot " << b;
    EXPECT_EQ(g.PlanetBuildings[b].GridY, g.PlanConRow.GridY) << "slot " << b;
  }
  int b = n + 1;
  std::vector<int> rubbleOn(g.PlanetCount + 1, 0);
  // Walks the run of rubble and leaves b at the first slot behind it, which the checks after the
  // loop expect to be the task. The bound comes first in the condition so that a full table is not
  // read past its end.
  while (b <= kMaxBuildingSlots && g.PlanetBuildings[b].InUse && g.PlanetBuildings[b].BuildingId == kRubbleBuilding &&
         !g.PlanetBuildings[b].Building) {
    ++rubbleOn[g.PlanetBuildings[b].PlanetId];
    ++b;
  }
  // Size is the number of tries, and lost tries leave fewer pieces. A negative size counts as 0.
  for (int p = 1; p <= g.PlanetCount; ++p) EXPECT_LE(rubbleOn[p], std::max<int>(g.Planets[p].Size[0], 0));
  // The home world's first building takes the first slot after the rubble.
  EXPECT_EQ(g.Planets[1].BuildingGrid[7][7], b);
  EXPECT_TRUE(g.PlanetBuildings[b].Building);
  EXPECT_EQ(g.PlanetBuildings[b].BuildingId, 7);
  for (int k = b + 1; k <= kMaxBuildingSlots; ++k) EXPECT_FALSE(g.PlanetBuildings[k].InUse) << "slot " << k;
}

// Holds because each new game starts its generator from the same state. Another draw added before
// the rubble is scattered would move it in both games alike and still pass here.
TEST_F(ShippedNewGame, RubbleLiesTheSameInEveryGame) {
  auto other = testing::NewShippedGameRecords();
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& a = game->PlanetBuildings[b];
    const PlanetBuilding& c = other->PlanetBuildings[b];
    ASSERT_EQ(a.InUse, c.InUse) << "slot " << b;
    EXPECT_EQ(a.PlanetId, c.PlanetId) << "slot " << b;
    EXPECT_EQ(a.GridX, c.GridX) << "slot " << b;
    EXPECT_EQ(a.GridY, c.GridY) << "slot " << b;
    EXPECT_EQ(a.HitPoints, c.HitPoints) << "slot " << b;
  }
}

// A planet's usable cells are the square given by its size plus the cells opened by its buildings,
// up to the whole grid. A size 1 planet whose buildings grant 6 in total would have 25 + 6 = 31.
TEST_F(ShippedNewGame, BuildingSpaceOpensByTheBuildingsThatGiveIt) {
  Game& g = *game;
  for (int p = 1; p <= g.PlanetCount; ++p) {
    // A second game with one bare planet of the same size gives the count before any building adds
    // to it.
    auto square = GameWithPlanets({g.Planets[p].Size[0]});
    BuildPlanetGrids(*square);
    int granted = 0;
    for (int b = 1; b <= kMaxBuildingSlots; ++b) {
      const PlanetBuilding& slot = g.PlanetBuildings[b];
      // Rubble and the unfinished first task are in use as well, so their BuildSlot values are
      // added too.
      if (!slot.InUse || slot.PlanetId != p) continue;
      LoadBuilding(g, slot.BuildingId);
      // A negative BuildSlot opens nothing and must not take cells away from the sum.
      granted += std::max<int>(g.BuildingRow.BuildSlot, 0);
    }
    const int base = UsableCells(square->Planets[1]);
    EXPECT_EQ(UsableCells(g.Planets[p]), std::min(base + granted, kGridSize * kGridSize)) << "planet " << p;
  }
}

}  // namespace
}  // namespace astrel
