// The shipped data set against what the game asks of it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.hpp"
#include "data/loaders.hpp"
#include "rules/designs.hpp"
#include "rules/economy.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

// Star map positions are in pixels, at 10 pixels to a light year. The 12 light years are the Range
// that the starting scout is expected to compute to further down, so the two must change together.
constexpr int kScoutRangePixels = 120;  // 12 light years

// Opens the built data file on a new Game for each test, so no loaded record carries over from one
// test to the next.
class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override { OpenDataFile(g, ASTREL_BINARY_DIR "/Data"); }
  Game g;
};

double Distance(const Planet& a, const Planet& b) { return std::hypot(a.PosX - b.PosX, a.PosY - b.PosY); }

// The ids of a table in stored order, read straight from the built file.
std::vector<long long> StoredIds(const std::string& table) {
  // Any failure to open or query the file ends in an empty list instead of an error; callers
  // notice it through the number of rows they expect.
  std::vector<long long> ids;
  sqlite3* db = nullptr;
  const std::string file = ASTREL_BINARY_DIR "/Data/Astrel2.db";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "SELECT ID FROM \"" + table + "\" ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(stmt, 0));
    }
    // The statement has to be finalised before the connection is closed, or sqlite3_close refuses
    // with SQLITE_BUSY. Both calls accept a null pointer, so they also run after a failed open or
    // prepare.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ids;
}

TEST(ShippedDataFile, TablesHoldTheRowsTheGameCountsOn) {
  struct Case {
    const char* table;
    std::size_t least, most;
  };
  // Every table runs 1, 2, 3 ... in stored order: the positional ones are
  // fetched by position and remembered by ID, the keyed ones are sized by
  // their row counts.
  const Case cases[] = {
      {"Races", 1, 4},          {"Planets", 20, 30},      {"Environments", 6, 8},   {"PlanCon", 1, 1000},
      {"Buildings", 14, 1000},  {"BuildOrder", 121, 121}, {"Fleet", 0, 0},          {"Ship", 0, 0},
      {"Component", 11, 1000},  {"WeaponOffsets", 8, 8},  {"Ship1Offsets", 8, 8},   {"ShipTemplates", 5, 5},
      {"ShipSizes", 5, 5},      {"Research", 9, 9},
  };
  // Count and numbering are checked together: the row at index n must hold ID n + 1, so a gap, a
  // duplicate or a swapped pair shows up with its table and row.
  for (const Case& c : cases) {
    const std::vector<long long> ids = StoredIds(c.table);
    EXPECT_GE(ids.size(), c.least) << c.table;
    EXPECT_LE(ids.size(), c.most) << c.table;
    for (std::size_t n = 0; n < ids.size(); ++n) EXPECT_EQ(ids[n], static_cast<long long>(n + 1)) << c.table << " row " << n + 1;
  }
}

TEST_F(ShippedData, RowCountsAndIds) {
  EXPECT_GE(g.PlanetCount, 20);
  EXPECT_LE(g.PlanetCount, 30);
  EXPECT_GE(g.BuildingCount, 14);
  EXPECT_GE(g.ComponentCount, 11);
  // Building 13 is pinned by number: it must stay Rubble and must not be buildable, so new rows
  // belong after it, not before.
  LoadBuilding(g, 13);
  EXPECT_EQ(g.BuildingRow.Name.Trimmed(), "Rubble");
  EXPECT_FALSE(g.BuildingRow.CanBuild);
  for (int n = 1; n <= 9; ++n) EXPECT_NO_THROW(LoadResearch(g, n));
  // Rows 1 to 5 must stand for hull sizes 1 to 5 in that order, as the row number is used as the
  // size.
  for (int n = 1; n <= 5; ++n) {
    LoadShipTemplate(g, 1, n);
    LoadShipSize(g, n);
    EXPECT_EQ(g.ShipTemplates[1][n].Size, n);
    EXPECT_TRUE(g.ShipSizes[n].Active[1]);
  }
}

TEST_F(ShippedData, BuildOrderHoldsEveryCellOnceFromTheCentreOutward) {
  std::set<std::pair<int, int>> cells;
  // The ring is the larger of the distances from (6, 6) in x and y: (6, 6) is ring 0, (7, 5) ring
  // 1 and (1, 6) ring 5. It may stay equal or grow from row to row but never fall. Rings 0 to 5
  // hold 1 + 8 + 16 + 24 + 32 + 40 = 121 cells, so 121 different cells fill the 11 by 11 grid.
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
  // PlanetRow is overwritten by each load, so the planets are copied out for the comparisons
  // below. IDs start at 1, and element 0 stays unused.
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
  EXPECT_EQ(p[1].Name.Trimmed(), "New Terra");
  EXPECT_EQ(p[4].Name.Trimmed(), "Kretos");
  EXPECT_EQ(p[1].Environment[0], 1);

  // Names of their own, and every quarter of the map has worlds to find.
  std::set<std::string> names;
  std::map<int, int> perQuarter;
  for (int i = 1; i <= g.PlanetCount; ++i) {
    EXPECT_FALSE(p[i].Name.Trimmed().empty()) << "planet " << i;
    names.insert(p[i].Name.Trimmed());
    // Right half adds 1 and lower half adds 2, which numbers the quarters 0 to 3: a planet at
    // (300, 100) counts for quarter 1, one at (300, 200) for quarter 3.
    ++perQuarter[(p[i].PosX > 232 ? 1 : 0) + (p[i].PosY > 180 ? 2 : 0)];
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(g.PlanetCount));
  for (int q = 0; q < 4; ++q) EXPECT_GE(perQuarter[q], 3) << "quarter " << q;
  // Planet 4, the second home world, must have planet 2 within a scout's reach.
  EXPECT_LE(Distance(p[2], p[4]), kScoutRangePixels);
  EXPECT_GT(p[1].Population[0], 0);
  EXPECT_GT(p[4].Population[0], 0);

  // Two demands on the layout: at least two planets within scout range of planet 1, and at least
  // one planet whose nearest neighbour is farther away than that range.
  int nearHome = 0, outOfReach = 0;
  for (int i = 1; i <= g.PlanetCount; ++i) {
    if (i != 1 && Distance(p[1], p[i]) <= kScoutRangePixels) ++nearHome;
    // Starts beyond any distance on the map, so the first neighbour always replaces it.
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
    // A box is left, top, right, bottom. "Kretos" has six letters and is 14 + 42 = 56 pixels wide;
    // "New Terra" has nine and is 77 wide, so it must start left of x = 403 to end before 480.
    const int w = 14 + 7 * static_cast<int>(p[i].Name.Trimmed().size());
    return std::array<int, 4>{p[i].PosX, p[i].PosY, p[i].PosX + w, p[i].PosY + 16};
  };
  for (int i = 1; i <= g.PlanetCount; ++i) {
    EXPECT_LT(box(i)[2], 480) << p[i].Name.Trimmed();
    for (int j = i + 1; j <= g.PlanetCount; ++j) {
      const auto a = box(i), b = box(j);
      // Strict comparisons let boxes touch: one that ends at x = 100 does not overlap one that
      // starts there. Starting j at i + 1 takes each pair once.
      const bool overlap = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
      EXPECT_FALSE(overlap) << p[i].Name.Trimmed() << " and " << p[j].Name.Trimmed();
    }
  }
}

TEST_F(ShippedData, BuildingsCoverTheSubTypesAndTheRolesTheGameNeeds) {
  std::set<int> types;
  // Each flag is raised once some building plays that role. Conditions joined by && must be met by
  // one and the same building, so a shipyard needs ShipLimit, Prod and MaxTasks together.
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
  // Every upgrade has something of its type to grow from.
  for (int id = 1; id <= g.BuildingCount; ++id) {
    LoadBuilding(g, id);
    if (!g.BuildingRow.CanUpgrade) continue;
    // The type is copied because the inner loop loads other buildings into the same BuildingRow.
    const int type = g.BuildingRow.Type;
    bool source = false;
    for (int other = 1; other <= g.BuildingCount; ++other) {
      LoadBuilding(g, other);
      // The source must be another building of the same type that is not an upgrade itself, so two
      // upgrades cannot vouch for each other.
      source |= other != id && g.BuildingRow.Type == type && !g.BuildingRow.CanUpgrade;
    }
    EXPECT_TRUE(source) << "building " << id << " upgrades nothing";
  }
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
  for (int id = 1; id <= g.ComponentCount; ++id) {
    LoadComponent(g, id);
    EXPECT_FALSE(g.ComponentRow.Name.Trimmed().empty()) << "component " << id;
    EXPECT_FALSE(g.ComponentRow.Plural.Trimmed().empty()) << "component " << id;
    EXPECT_FALSE(g.ComponentRow.Desc[1].Trimmed().empty()) << "component " << id;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(g.ComponentRow.Desc[k].Trimmed().empty()) << id << " line " << k;
    // For a component of type 4, Values[2] is the ID of the building it founds, and that building
    // must have a Colony value above 0.
    if (g.ComponentRow.Type == 4) {
      const int founded = g.ComponentRow.Values[2];
      // These two checks stop the test before LoadBuilding is given an ID without a row, which
      // would throw and hide the component at fault.
      ASSERT_GE(founded, 1) << "colony module " << id;
      ASSERT_LE(founded, g.BuildingCount) << "colony module " << id;
      LoadBuilding(g, founded);
      EXPECT_GT(g.BuildingRow.Colony, 0) << "colony module " << id << " founds building " << founded;
    }
  }
  // Components the game expects under fixed IDs, with the types allowed for each. Component 3 may
  // be of type 1, 2 or 3; the others have one choice.
  const std::pair<int, std::set<int>> fixed[] = {{1, {0}}, {2, {0}}, {3, {1, 2, 3}}, {10, {8}}, {11, {9}}};
  for (const auto& [id, allowed] : fixed) {
    LoadComponent(g, id);
    EXPECT_TRUE(allowed.count(g.ComponentRow.Type)) << "component " << id;
  }
}

TEST_F(ShippedData, HullsGrowWithTheirSize) {
  // Compared with the next smaller hull, the number of slot rows may stay the same but the number
  // of cells must grow. Starting from 0 makes size 1 pass with any cell at all.
  int lastRows = 0, lastCells = 0;
  for (int s = 1; s <= 5; ++s) {
    LoadShipTemplate(g, 1, s);
    const ShipDesign& t = g.ShipTemplates[1][s];
    int rows = 0, cells = 0;
    for (int k = 1; k <= 10; ++k) {
      rows += t.Slots[k] > 0;
      cells += t.Slots[k];
      // A row without cells is not drawn, so its coordinates are not checked.
      if (t.Slots[k] > 0) {
        EXPECT_LE(t.Slots[k], 8) << "size " << s << " row " << k << ": only two lines of four are drawn";
        EXPECT_GE(t.SlotLineX[k], 0) << "size " << s << " row " << k;
        EXPECT_LT(t.SlotLineX[k], 416) << "size " << s << " row " << k;
        EXPECT_GE(t.SlotLineY[k], 0) << "size " << s << " row " << k;
        EXPECT_LT(t.SlotLineY[k], 330) << "size " << s << " row " << k;
        EXPECT_GE(t.SlotX[k], 0);
        // Cells are 33 pixels apart, with one more for the closing edge, and at most four stand
        // side by side: a full line takes 133 pixels, so SlotX may be at most 283.
        EXPECT_LE(t.SlotX[k] + 33 * std::min<int>(t.Slots[k], 4) + 1, 416);
        EXPECT_GE(t.SlotY[k], 13);
        // More than four cells need a second line, which makes the row 67 pixels high instead of
        // 34. SlotY may therefore go up to 296 for one line but only 263 for two.
        EXPECT_LE(t.SlotY[k] + (t.Slots[k] > 4 ? 67 : 34), 330);
      }
    }
    EXPECT_GE(rows, lastRows);
    EXPECT_GT(cells, lastCells);
    lastRows = rows;
    lastCells = cells;
    // The smallest hull must have three cells in its first row and one in its second.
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
    // Level 1 counts as no requirement, so a project must ask for level 2 or more in at least one
    // field.
    for (int k = 1; k <= 5; ++k) required += r.Level[k] > 1;
    EXPECT_GE(required, 1) << "project " << n;
    EXPECT_TRUE(r.Icon32 > 0 || r.IconComp > 0) << "project " << n;
  }
  EXPECT_TRUE(building9 && component2);
}

// A new game on the shipped data set.
class NewGameOnShippedData : public ::testing::Test {
 protected:
  // The arrays and starting values are prepared first, and the data file is opened before NewGame
  // because loads without an open file throw.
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
  // The figures of race 1's design 1 are written to Ships[0], which is where they are read from
  // below.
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
  // The results for planet 1 are expected in element 0 of its output arrays.
  UpdatePlanetEconomy(g, 1);
  EXPECT_EQ(g.Planets[1].Production[0], 120);
  EXPECT_EQ(g.Planets[1].ResearchOutput[0], 121);
  EXPECT_EQ(g.Planets[1].IntelligenceOutput[0], 10);
  // The first task stands within five turns at that production.
  LoadBuilding(g, 7);
  // Building 7 must cost less than 5 * 121 = 605. Raising its cost or lowering the home world's
  // production can break this.
  EXPECT_LT(g.BuildingRow.Cost, 5 * (120 + 1));
}


TEST_F(ShippedData, PlanConLaysTheHomeWorldsAndSomeRuins) {
  // Collects which roles the buildings on one home world fill. Only the planet number is given in
  // the list below; the flags start as false.
  struct HomeWorld {
    int planet;
    bool government = false, housing = false, power = false, shipyard = false;
  };
  HomeWorld homes[] = {{1}, {4}};
  std::set<std::pair<int, std::pair<int, int>>> cells;
  std::set<int> elsewhere;
  // The number of rows is read straight from the file, so the loop covers the whole table however
  // long it grows.
  const int rows = static_cast<int>(StoredIds("PlanCon").size());
  for (int n = 1; n <= rows; ++n) {
    LoadPlanCon(g, n);
    const PlanetBuilding c = g.PlanConRow;
    // An invalid planet ends the test here, before LoadPlanet is called with it.
    ASSERT_GE(c.PlanetId, 1);
    ASSERT_LE(c.PlanetId, g.PlanetCount);
    LoadPlanet(g, c.PlanetId);
    // Size 0 allows a distance of 1 from the centre cell 6, so cells 5 to 7; size 3 allows 4, so
    // cells 2 to 10.
    const int size = g.PlanetRow.Size[0];
    // Inside the planet's usable square, and one building to a cell.
    EXPECT_LE(std::abs(c.GridX - 6), size + 1) << "PlanCon row " << n;
    EXPECT_LE(std::abs(c.GridY - 6), size + 1) << "PlanCon row " << n;
    // insert reports false in second when the planet already has a building on that cell.
    EXPECT_TRUE(cells.insert({c.PlanetId, {c.GridX, c.GridY}}).second) << "PlanCon row " << n;
    LoadBuilding(g, c.BuildingId);
    const BuildingRecord& b = g.BuildingRow;
    bool home = false;
    for (HomeWorld& h : homes) {
      if (h.planet != c.PlanetId) continue;
      home = true;
      h.government |= b.Type == 1;
      // The government building does not count as housing even if it has a Pop value; a second
      // building must provide it.
      h.housing |= b.Pop > 0 && b.Type != 1;
      h.power |= b.PowerProd > 0;
      h.shipyard |= b.ShipLimit > 0 && b.Prod > 0;
    }
    // A set of planets, so several ruins on one planet count once and two different planets are
    // needed.
    if (!home) elsewhere.insert(c.PlanetId);
  }
  for (const HomeWorld& h : homes) {
    EXPECT_TRUE(h.government && h.housing && h.power && h.shipyard) << "home world " << h.planet;
  }
  EXPECT_GE(elsewhere.size(), 2u);
  // The new game lays its first building on (7, 7) of the home world.
  EXPECT_FALSE(cells.count({1, {7, 7}}));
}

// A new game on the shipped data set.
class ShippedOpening : public ::testing::Test {
 protected:
  // game owns the records; g is only a shorter way to reach them and is valid as long as game is.
  void SetUp() override {
    game = testing::NewShippedGameRecords();
    g = game.get();
  }
  std::unique_ptr<Game> game;
  Game* g = nullptr;
};

TEST_F(ShippedOpening, ResearchUnlocksWhatTheStartLacks) {
  std::set<int> buildings, components;
  // Marks the fields in which level 2 is enough to complete some project; fields count from 1, and
  // element 0 is unused.
  std::array<bool, kResearchFields + 1> earlyField{};
  for (int n = 1; n <= 9; ++n) {
    const ResearchProject& r = g->ResearchProjects[n];
    EXPECT_FALSE(r.Name.Trimmed().empty()) << "project " << n;
    EXPECT_FALSE(r.Description[1].Trimmed().empty()) << "project " << n;
    int highest = 0;
    for (int k = 1; k <= kResearchFields; ++k) highest = std::max<int>(highest, r.Level[k]);
    // A field counts only if the project asks for level 2 there and nothing higher elsewhere.
    // Levels 2, 1, 1, 1, 1 mark field 1; levels 2, 3, 1, 1, 1 mark none.
    for (int k = 1; k <= kResearchFields; ++k) earlyField[k] = earlyField[k] || (r.Level[k] == 2 && highest == 2);
    EXPECT_LE(highest, 4) << "project " << n << " is out of reach";
    if (r.Building > 0) {
      EXPECT_FALSE(g->BuildingAvailable[1][r.Building]) << "project " << n << " unlocks a building the start has";
      buildings.insert(r.Building);
      LoadBuilding(*g, r.Building);
      EXPECT_EQ(r.Icon32, g->BuildingRow.Graphic) << "project " << n << " shows the picture of its building";
    }
    if (r.Component > 0) {
      EXPECT_FALSE(g->ComponentAvailable[1][r.Component]) << "project " << n << " unlocks a component the start has";
      components.insert(r.Component);
      LoadComponent(*g, r.Component);
      // A project that unlocks a building and a component is only held to the building's picture.
      if (r.Building == 0) {
        EXPECT_EQ(r.IconComp, g->ComponentRow.Graphic) << "project " << n;
      }
    }
  }
  // Every field leads to a project at its first level.
  for (int k = 1; k <= kResearchFields; ++k) EXPECT_TRUE(earlyField[k]) << "field " << k;
  // Whatever the start lacks and a player could build comes from research.
  EXPECT_FALSE(g->BuildingAvailable[1][9]);
  EXPECT_TRUE(buildings.count(9));
  // Works backwards from the sets gathered above: a building that can be built but is not
  // available at the start must be unlocked by a project. Buildings with CanBuild false, such as
  // Rubble, are exempt; components have no such exemption.
  for (int id = 1; id <= g->BuildingCount; ++id) {
    LoadBuilding(*g, id);
    if (g->BuildingRow.CanBuild && !g->BuildingAvailable[1][id]) {
      EXPECT_TRUE(buildings.count(id)) << "building " << id;
    }
  }
  for (int id = 1; id <= g->ComponentCount; ++id) {
    if (!g->ComponentAvailable[1][id]) {
      EXPECT_TRUE(components.count(id)) << "component " << id;
    }
  }
}

TEST_F(ShippedOpening, AColonyShipCanBeDesignedFromTheStartingComponents) {
  // A new Corvette design, as "Create New Design" makes it.
  ShipDesign& d = g->ShipDesigns[1][6];
  // The template is copied first, since the assignment overwrites the whole design, including the
  // members set below.
  d = g->ShipTemplates[1][2];
  d.Active = true;
  d.Prototype = true;
  d.Material = 1;
  d.Name = "Colony Ship";
  // The indexes are slot row and cell, with rows counted from 1 and cells from 0.
  d.SlotComponents[1][0] = 11;
  d.SlotComponents[1][1] = 11;
  d.SlotComponents[5][0] = 4;
  for (int id : {1, 4, 11}) EXPECT_TRUE(g->ComponentAvailable[1][id]) << "component " << id;
  RefreshDesignFigures(*g, 1, 6);
  EXPECT_TRUE(d.Valid);
  EXPECT_GE(g->Ships[0].Speed, 2);
  EXPECT_GE(g->Ships[0].Range, 10);
  // The home shipyard launches the prototype within the first fifteen turns.
  LoadBuilding(*g, 6);
  // Prod is rounded to whole points, and the check that follows keeps the division below from
  // dividing by zero.
  const int perTurn = static_cast<int>(std::lround(g->BuildingRow.Prod));
  ASSERT_GT(perTurn, 0);
  // Counts one turn more than the plain quotient: at 50 a turn, a cost of 700 gives 14 + 1 = 15
  // and passes, while 750 gives 16 and fails.
  EXPECT_LE(g->Ships[0].Cost / perTurn + 1, 15) << "prototype cost " << g->Ships[0].Cost;
}

// Turns played until `done` holds, at most `limit`; 0 when it never does.
template <typename Done>
int TurnsUntil(Game& g, int limit, Done done) {
  // The condition is tested after a turn has been played, so the smallest success is 1 and cannot
  // be confused with the 0 for failure.
  for (int played = 1; played <= limit; ++played) {
    EndOfTurn(g);
    if (done(g)) return played;
  }
  return 0;
}

// Looks only at race 1's entries stamped with the current turn, so it has to be asked after each
// turn; an older event no longer counts. An empty text matches any entry.
bool JournalHolds(const Game& g, int kind, const std::string& text1, const std::string& text2 = "") {
  for (const JournalEntry& e : g.JournalEntries) {
    if (e.Turn == g.Turn && e.Race == 1 && e.Kind == kind && (text1.empty() || e.Text[1] == text1) &&
        (text2.empty() || e.Text[2] == text2))
      return true;
  }
  return false;
}

TEST(ShippedOpeningPlay, TheFirstBuildingStandsWithinFiveTurns) {
  auto game = testing::StartShippedGame();
  Game& g = *game;
  LoadBuilding(g, 7);
  // The name is copied before turns are played, as BuildingRow holds whichever building was loaded
  // last.
  const std::string name = g.BuildingRow.Name.Trimmed();
  const int turns = TurnsUntil(g, 5, [&](const Game& s) { return JournalHolds(s, 0, "New Terra", name); });
  // The lower bound also catches the 0 that TurnsUntil returns when the building is never
  // finished.
  EXPECT_GE(turns, 2);
  EXPECT_LE(turns, 5);
}

TEST(ShippedOpeningPlay, TheTreasuryHoldsThroughAnIdleOpening) {
  auto game = testing::StartShippedGame();
  Game& g = *game;
  // The lowest balance is followed from the start, so a dip in between is seen even if the
  // treasury recovers: falling to 40 and ending at 150 fails.
  Single lowest = g.Races[1].Treasury;
  for (int played = 1; played <= 20; ++played) {
    EndOfTurn(g);
    lowest = std::min(lowest, g.Races[1].Treasury);
  }
  EXPECT_GT(lowest, 50.0f);
  EXPECT_GT(g.Races[1].Treasury, 100.0f) << "an idle home world should save a little";
  EXPECT_LT(g.Races[1].Treasury, 400.0f) << "money should not come for nothing";
}

TEST(ShippedOpeningPlay, ResearchReachesItsFirstLevelAndProjectInGoodTime) {
  // One way to split research and the turns within which it must pay off. Element 0 of allocation
  // is unused, and the shares of fields 1 to 5 add up to 100.
  struct Case {
    const char* plan;
    std::array<Integer, kResearchFields + 1> allocation;
    int kind;  // 6 a level gained, 7 a project completed
    int earliest, latest;
  };
  const Case cases[] = {
      {"all into Physics", {0, 100, 0, 0, 0, 0}, 6, 7, 12},
      {"all into Sociology, with the race's bonus", {0, 0, 0, 0, 0, 100}, 6, 7, 12},
      {"Physics and Sociology for Advanced Laboratories", {0, 50, 0, 0, 0, 50}, 7, 12, 18},
      {"Chemistry and Construction for Composite Alloys", {0, 0, 50, 0, 50, 0}, 7, 12, 18},
  };
  for (const Case& c : cases) {
    // A new game for each plan, so progress from one does not shorten the next.
    auto game = testing::StartShippedGame();
    Game& g = *game;
    g.Races[1].ResearchAllocation = c.allocation;
    // The limit of 30 lies above each latest turn, so a slow plan is reported with its real number
    // of turns, not as 0. Any level or project of the given kind counts, as the text is left
    // empty.
    const int turns = TurnsUntil(g, 30, [&](const Game& s) { return JournalHolds(s, c.kind, ""); });
    EXPECT_GE(turns, c.earliest) << c.plan;
    EXPECT_LE(turns, c.latest) << c.plan;
    EXPECT_GT(turns, 0) << c.plan;
  }
}

}  // namespace
}  // namespace astrel
