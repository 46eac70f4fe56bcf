// The shipped data set against what the game asks of it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "data/data_file.hpp"
#include "data/loaders.hpp"
#include "rules/designs.hpp"
#include "rules/economy.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kScoutRangePixels = 120;  // 12 light years

class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override { OpenDataFile(g, ASTREL_BINARY_DIR "/Data"); }
  Game g;
};

double Distance(const Planet& a, const Planet& b) { return std::hypot(a.PosX - b.PosX, a.PosY - b.PosY); }

TEST_F(ShippedData, RowCountsAndIds) {
  EXPECT_GE(g.PlanetCount, 20);
  EXPECT_LE(g.PlanetCount, 30);
  EXPECT_GE(g.BuildingCount, 14);
  EXPECT_GE(g.ComponentCount, 11);
  LoadBuilding(g, 13);
  EXPECT_EQ(g.BuildingRow.Name.Trimmed(), "Rubble");
  EXPECT_FALSE(g.BuildingRow.CanBuild);
  for (int n = 1; n <= 9; ++n) EXPECT_NO_THROW(LoadResearch(g, n));
  for (int n = 1; n <= 5; ++n) {
    LoadShipTemplate(g, 1, n);
    LoadShipSize(g, n);
    EXPECT_EQ(g.ShipTemplates[1][n].Size, n);
    EXPECT_TRUE(g.ShipSizes[n].Active[1]);
  }
}

TEST_F(ShippedData, BuildOrderHoldsEveryCellOnceFromTheCentreOutward) {
  std::set<std::pair<int, int>> cells;
  int ring = 0;
  for (int n = 1; n <= 121; ++n) {
    LoadBuildOrder(g, n);
    const int x = g.BuildOrder[n][1], y = g.BuildOrder[n][2];
    cells.insert({x, y});
    const int r = std::max(std::abs(x - 6), std::abs(y - 6));
    EXPECT_GE(r, ring) << "cell " << n;
    ring = r;
  }
  EXPECT_EQ(cells.size(), 121u);
  EXPECT_EQ(g.BuildOrder[1][1], 6);
  EXPECT_EQ(g.BuildOrder[1][2], 6);
}

TEST_F(ShippedData, StarMap) {
  std::vector<Planet> p(g.PlanetCount + 1);
  std::set<int> environments, sizes;
  for (int i = 1; i <= g.PlanetCount; ++i) {
    LoadPlanet(g, i);
    p[i] = g.PlanetRow;
    EXPECT_GE(p[i].PosX, 0);
    EXPECT_LE(p[i].PosX, 465);
    EXPECT_GE(p[i].PosY, 0);
    EXPECT_LE(p[i].PosY, 360);
    environments.insert(p[i].Environment[0]);
    sizes.insert(p[i].Size[0]);
  }
  EXPECT_EQ(environments.size(), 8u);
  EXPECT_EQ(sizes, (std::set<int>{0, 1, 2, 3}));
  EXPECT_LE(Distance(p[2], p[4]), kScoutRangePixels);
  EXPECT_GT(p[1].Population[0], 0);
  EXPECT_GT(p[4].Population[0], 0);

  int nearHome = 0, outOfReach = 0;
  for (int i = 1; i <= g.PlanetCount; ++i) {
    if (i != 1 && Distance(p[1], p[i]) <= kScoutRangePixels) ++nearHome;
    double nearest = 1e9;
    for (int j = 1; j <= g.PlanetCount; ++j) {
      if (j != i) nearest = std::min(nearest, Distance(p[i], p[j]));
    }
    if (nearest > kScoutRangePixels) ++outOfReach;
  }
  EXPECT_GE(nearHome, 2);
  EXPECT_GE(outOfReach, 1);

  // Labels: 14 pixels right of the sprite, about 7 pixels a letter, 13 high.
  auto box = [&](int i) {
    const int w = 14 + 7 * static_cast<int>(p[i].Name.Trimmed().size());
    return std::array<int, 4>{p[i].PosX, p[i].PosY, p[i].PosX + w, p[i].PosY + 16};
  };
  for (int i = 1; i <= g.PlanetCount; ++i) {
    EXPECT_LT(box(i)[2], 480) << p[i].Name.Trimmed();
    for (int j = i + 1; j <= g.PlanetCount; ++j) {
      const auto a = box(i), b = box(j);
      const bool overlap = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
      EXPECT_FALSE(overlap) << p[i].Name.Trimmed() << " and " << p[j].Name.Trimmed();
    }
  }
}

TEST_F(ShippedData, BuildingsCoverTheSubTypesAndTheRolesTheGameNeeds) {
  std::set<int> types;
  bool upgrade = false, unique = false, empireUnique = false, producer = false, consumer = false, cleaner = false;
  bool defence = false, shipyard = false, orbital = false, buildSlot = false, colony = false;
  for (int id = 1; id <= g.BuildingCount; ++id) {
    LoadBuilding(g, id);
    const BuildingRecord& b = g.BuildingRow;
    types.insert(b.Type);
    upgrade |= b.CanUpgrade;
    unique |= b.Unique;
    empireUnique |= b.UniqueAstrel;
    producer |= b.PowerProd > 0;
    consumer |= b.Power > 0;
    cleaner |= b.Pollution < 0;
    defence |= b.DefType == 1 && b.DefSubType == 1;
    shipyard |= b.ShipLimit > 0 && b.Prod > 0 && b.MaxTasks > 0;
    orbital |= b.Orbital;
    buildSlot |= b.BuildSlot > 0;
    colony |= b.Colony > 0;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(b.Description[k].Trimmed().empty()) << id << " line " << k;
  }
  for (int t = 1; t <= 10; ++t) EXPECT_TRUE(types.count(t)) << "sub-type " << t;
  EXPECT_TRUE(upgrade && unique && empireUnique && producer && consumer && cleaner);
  EXPECT_TRUE(defence && shipyard && orbital && buildSlot && colony);
}

TEST_F(ShippedData, ComponentsOfEveryTypeAndTheStartingOnes) {
  std::set<int> types;
  for (int id = 1; id <= g.ComponentCount; ++id) {
    LoadComponent(g, id);
    types.insert(g.ComponentRow.Type);
    EXPECT_GT(g.ComponentRow.Graphic, 0);
  }
  for (int t = 0; t <= 12; ++t) EXPECT_TRUE(types.count(t)) << "type " << t;
  const std::pair<int, std::set<int>> fixed[] = {{1, {0}}, {2, {0}}, {3, {1, 2, 3}}, {10, {8}}, {11, {9}}};
  for (const auto& [id, allowed] : fixed) {
    LoadComponent(g, id);
    EXPECT_TRUE(allowed.count(g.ComponentRow.Type)) << "component " << id;
  }
}

TEST_F(ShippedData, HullsGrowWithTheirSize) {
  int lastRows = 0, lastCells = 0;
  for (int s = 1; s <= 5; ++s) {
    LoadShipTemplate(g, 1, s);
    const ShipDesign& t = g.ShipTemplates[1][s];
    int rows = 0, cells = 0;
    for (int k = 1; k <= 10; ++k) {
      rows += t.Slots[k] > 0;
      cells += t.Slots[k];
      if (t.Slots[k] > 0) {
        EXPECT_GE(t.SlotX[k], 0);
        EXPECT_LE(t.SlotX[k] + 33 * std::min<int>(t.Slots[k], 4) + 1, 416);
        EXPECT_GE(t.SlotY[k], 13);
        EXPECT_LE(t.SlotY[k] + (t.Slots[k] > 4 ? 67 : 34), 330);
      }
    }
    EXPECT_GE(rows, lastRows);
    EXPECT_GT(cells, lastCells);
    lastRows = rows;
    lastCells = cells;
    if (s == 1) {
      EXPECT_GE(t.Slots[1], 3);
      EXPECT_GE(t.Slots[2], 1);
    }
  }
}

TEST_F(ShippedData, ResearchUnlocksBuildingNineAndComponentTwo) {
  bool building9 = false, component2 = false;
  for (int n = 1; n <= 9; ++n) {
    LoadResearch(g, n);
    const ResearchProject& r = g.ResearchProjects[n];
    building9 |= r.Building == 9;
    component2 |= r.Component == 2;
    int required = 0;
    for (int k = 1; k <= 5; ++k) required += r.Level[k] > 1;
    EXPECT_GE(required, 1) << "project " << n;
    EXPECT_TRUE(r.Icon32 > 0 || r.IconComp > 0) << "project " << n;
  }
  EXPECT_TRUE(building9 && component2);
}

// A new game on the shipped data set.
class NewGameOnShippedData : public ::testing::Test {
 protected:
  void SetUp() override {
    DimensionArrays(g);
    g.CurrentPlanet = 1;
    g.Turn = 1;
    OpenDataFile(g, ASTREL_BINARY_DIR "/Data");
    NewGame(g);
  }
  Game g;
};

TEST_F(NewGameOnShippedData, TheLongDistanceScoutComputesToItsStartingFigures) {
  RefreshDesignFigures(g, 1, 1);
  EXPECT_TRUE(g.ShipDesigns[1][1].Valid);
  EXPECT_EQ(g.Ships[0].Speed, 2);
  EXPECT_EQ(g.Ships[0].Range, 12);
  EXPECT_EQ(g.Ships[0].CombatSpeed, 1);
  EXPECT_EQ(g.Ships[0].Hits, 100);
  EXPECT_EQ(g.Ships[0].Cost, 50);
  EXPECT_EQ(g.Ships[0].DefenceBonus, 25);
}

TEST_F(NewGameOnShippedData, HomeWorldEconomyMatchesTheOpeningFigures) {
  UpdatePlanetEconomy(g, 1);
  EXPECT_EQ(g.Planets[1].Production[0], 120);
  EXPECT_EQ(g.Planets[1].ResearchOutput[0], 121);
  EXPECT_EQ(g.Planets[1].IntelligenceOutput[0], 10);
  // The first task stands within five turns at that production.
  LoadBuilding(g, 7);
  EXPECT_LT(g.BuildingRow.Cost, 5 * (120 + 1));
}

}  // namespace
}  // namespace astrel
