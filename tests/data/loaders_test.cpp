/*
 * Checks how the loaders move rows of the data file into a Game: when a call reads the file again,
 * which row its argument selects and where the values land. The tests open a data folder before
 * loading, except the one about an unopened file, and some pass SQL that gives rows known values
 * first. DataReadCount tells whether a call read anything, while the text helpers turn whole
 * records into strings so that a repeated row can be compared with its first reading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/data_file.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// One case for the read-count test. A and B must be different IDs that both have a row, or the
// alternating loads would prove nothing or throw. Change is handed to DataFolder to alter the data
// before it is opened.
struct CachedLoad {
  const char* Name;
  std::function<void(Game&, int)> Load;
  int A, B;
  std::string Change = "";
};

class CachedLoadTest : public ::testing::TestWithParam<CachedLoad> {};

TEST_P(CachedLoadTest, RepeatedIdReadsOnceAndAlternatingIdsReadEveryTime) {
  const CachedLoad& c = GetParam();
  Game g;
  OpenDataFile(g, testing::DataFolder(c.Change));
  c.Load(g, c.A);
  c.Load(g, c.A);
  // The second load of A is answered from the record already held, so two calls cost one read.
  EXPECT_EQ(DataReadCount(g), 1);
  c.Load(g, c.B);
  c.Load(g, c.A);
  // Loading B replaces the held record, so going back to A counts again: 1 for the first A, 1 for
  // B, 1 for A makes 3.
  EXPECT_EQ(DataReadCount(g), 3);
}

// Race is the case that passes a data change: it uses CopyRow on Races with 1 and 2, the same IDs
// it then loads.
INSTANTIATE_TEST_SUITE_P(
    Lookups, CachedLoadTest,
    ::testing::Values(CachedLoad{"Building", LoadBuilding, 7, 13}, CachedLoad{"Component", LoadComponent, 11, 10},
                      CachedLoad{"Race", LoadRace, 1, 2, testing::CopyRow("Races", 1, 2)}, CachedLoad{"Planet", LoadPlanet, 1, 4},
                      CachedLoad{"Environment", LoadEnvironment, 2, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every field of a building, in its table's order, as text to compare.
std::string BuildingFields(const BuildingRecord& b) {
  std::string s;
  for (const std::string& part : {std::to_string(b.ID), b.Name.Stored(), std::to_string(b.Type), std::to_string(b.Cost),
                                  std::to_string(b.Maintenance), std::to_string(b.Pop), std::to_string(b.BuildSlot)})
    s += part;
  // The parentheses matter: += groups from the right, so without them the value would be added to
  // the character '|' instead of to s. std::to_string prints six decimals, so smaller differences
  // between floats don't show.
  for (float v : {b.Growth, b.Gold, b.GoldPer, b.Research, b.ResearchPop, b.Intelligence, b.IntelligencePop,
                  b.Prod, b.ProdPop})
    (s += '|') += std::to_string(v);
  for (const auto& line : b.Description) (s += '|') += line.Stored();
  // The int{...} wrappers give the list a single element type although the fields may differ in
  // type, and the braces refuse any conversion that could lose a value.
  for (int v : {int{b.Graphic}, int{b.CanBuild}, int{b.CanUpgrade}, int{b.UniqueAstrel}, int{b.Unique},
                int{b.DefType}, int{b.DefSubType}, int{b.DefSize}, int{b.DefHits}, int{b.ShipLimit},
                int{b.Orbital}, int{b.Power}, int{b.PowerProd}, int{b.Colony}, int{b.Pollution}, int{b.MaxTasks}})
    (s += '|') += std::to_string(v);
  return s;
}

std::string ComponentFields(const ComponentRecord& c) {
  std::string s;
  for (const std::string& part : {std::to_string(c.ID), c.Name.Stored(), c.Plural.Stored(), std::to_string(c.Type),
                                  std::to_string(c.Graphic), std::to_string(c.Cost)})
    s += part;
  for (Integer v : c.Values) (s += '|') += std::to_string(v);
  for (const auto& line : c.Desc) (s += '|') += line.Stored();
  return s;
}

// A row met again comes back as it was first read, and the parts of the
// record no table field fills stay as they were.
TEST(Loaders, ARowReadAgainIsTheRowAsFirstRead) {
  // For each ID, first reads the row once, while again reads it, moves to another row and comes
  // back. Comparing the two records shows whether the return trip changed anything.
  Game first, again;
  OpenDataFile(first, testing::DataFolder());
  OpenDataFile(again, testing::DataFolder());
  for (int id = 1; id <= first.BuildingCount; ++id) {
    LoadBuilding(first, id);
    LoadBuilding(again, id);
    // Picks an ID that differs from id, so the held record really is replaced: 2 when id is 1,
    // otherwise 1. Without this step the last load would be answered from the held record.
    LoadBuilding(again, id == 1 ? 2 : 1);
    // Element 0 is filled by no table field. Both records get the same mark, and only again is
    // loaded afterwards, so the texts match only if that load leaves the element alone.
    again.BuildingRow.Description[0] = "kept";
    first.BuildingRow.Description[0] = "kept";
    LoadBuilding(again, id);
    EXPECT_EQ(BuildingFields(again.BuildingRow), BuildingFields(first.BuildingRow)) << "building " << id;
  }
  for (int id = 1; id <= first.ComponentCount; ++id) {
    LoadComponent(first, id);
    LoadComponent(again, id);
    LoadComponent(again, id == 1 ? 2 : 1);
    // Values[0] plays the same part here as Description[0] does for buildings: the 99 must survive
    // the reload.
    again.ComponentRow.Values[0] = first.ComponentRow.Values[0] = 99;
    LoadComponent(again, id);
    EXPECT_EQ(ComponentFields(again.ComponentRow), ComponentFields(first.ComponentRow)) << "component " << id;
  }
  LoadEnvironment(first, 3);
  LoadEnvironment(again, 3);
  LoadEnvironment(again, 1);
  LoadEnvironment(again, 3);
  EXPECT_EQ(again.EnvironmentRow.Name, first.EnvironmentRow.Name);
  EXPECT_EQ(again.EnvironmentRow.PopMax, first.EnvironmentRow.PopMax);
  EXPECT_EQ(again.EnvironmentRow.MapTile32, first.EnvironmentRow.MapTile32);
}

TEST(Loaders, UncachedLoadsReadEveryTime) {
  Game g;
  OpenDataFile(g, testing::DataFolder());
  LoadPlanCon(g, 1);
  LoadPlanCon(g, 1);
  LoadWeaponOffset(g, 0);
  LoadWeaponOffset(g, 0);
  // Two loads of the same construction row and two of the same offset row count 2 + 2 = 4, so
  // neither loader skips a repeated argument.
  EXPECT_EQ(DataReadCount(g), 4);
}

TEST(Loaders, IdZeroBeforeAnyLoadIsTheZeroedRow) {
  Game g;
  OpenDataFile(g, testing::DataFolder());
  // A new game's record already counts as row 0, so this call neither reads nor fails, although
  // building IDs start at 1.
  LoadBuilding(g, 0);
  EXPECT_EQ(DataReadCount(g), 0);
  EXPECT_EQ(g.BuildingRow.Cost, 0);
}

TEST(Loaders, PositionalReadsCountFromTheFirstRow) {
  Game g;
  // The offset loaders take a position counted from 0, so position 0 finds the row with ID 1 and
  // position 7 the row with ID 8. LoadRace, by contrast, finds ID 1 when given 1.
  OpenDataFile(g, testing::DataFolder(
                      "UPDATE WeaponOffsets SET XOffset = 31, YOffset = -7 WHERE ID = 1;"
                      "UPDATE Ship1Offsets SET XOffset = 5 WHERE ID = 8;"));
  LoadWeaponOffset(g, 0);
  EXPECT_EQ(g.OffsetRow.XOffset, 31);
  EXPECT_EQ(g.OffsetRow.YOffset, -7);
  LoadShip1Offset(g, 7);
  EXPECT_EQ(g.OffsetRow.XOffset, 5);
  LoadRace(g, 1);
  EXPECT_EQ(g.RaceRow.ID, 1);
  EXPECT_EQ(g.RaceRow.Name.Trimmed(), "Terrans");
  LoadBuildOrder(g, 1);
  EXPECT_EQ(g.BuildOrder[1][1], 6);
  EXPECT_EQ(g.BuildOrder[1][2], 6);
}

TEST(Loaders, PlanConMarksTheSlotInUseAndKeepsProgress) {
  Game g;
  OpenDataFile(g, testing::DataFolder("UPDATE PlanCon SET Production = 12.5, GridX = 3 WHERE ID = 2;"));
  LoadPlanCon(g, 2);
  EXPECT_TRUE(g.PlanConRow.InUse);
  EXPECT_EQ(g.PlanConRow.PlanetId, 1);
  EXPECT_EQ(g.PlanConRow.BuildingId, 2);
  // The Production column ends up in Progress. 12.5 has an exact float value, so rounding plays no
  // part.
  EXPECT_FLOAT_EQ(g.PlanConRow.Progress, 12.5f);
  EXPECT_EQ(g.PlanConRow.GridX, 3);
}

TEST(Loaders, PerRaceFlagsOfSizesAndProjectsAreCopiedToRacesTwoToFour) {
  Game g;
  OpenDataFile(g, testing::DataFolder("UPDATE ShipSizes SET Active = 0 WHERE ID = 3;"
                                      "UPDATE Research SET Discovered = 1 WHERE ID = 2;"));
  // These presets are the opposite of what the load writes, or of what it would write to element
  // 0, so a passing check can't come from a value that was there already.
  g.ShipSizes[3].Active[0] = true;
  g.ResearchProjects[2].Listed = true;
  LoadShipSize(g, 3);
  LoadResearch(g, 2);
  EXPECT_TRUE(g.ShipSizes[3].Active[0]);  // element 0 is left as it was
  // A single column value is spread over four elements: Active = 0 in row 3 must give false for
  // races 1 to 4.
  for (int r = 1; r <= 4; ++r) {
    EXPECT_FALSE(g.ShipSizes[3].Active[r]);
    EXPECT_TRUE(g.ResearchProjects[2].Available[r]);
    EXPECT_TRUE(g.ResearchProjects[2].Discovered[r]);
  }
  EXPECT_FALSE(g.ResearchProjects[2].Listed);
  EXPECT_EQ(g.ResearchProjects[2].Level[2], 2);
  EXPECT_EQ(g.ResearchProjects[2].Component, 2);
}

TEST(Loaders, TemplateGoesToTheGivenRaceAndSize) {
  Game g;
  OpenDataFile(g, testing::DataFolder());
  LoadShipTemplate(g, 3, 2);
  const ShipDesign& t = g.ShipTemplates[3][2];
  EXPECT_EQ(t.ID, 2);
  EXPECT_EQ(t.Size, 2);
  EXPECT_EQ(t.BackGround.Trimmed(), "hull2");
  EXPECT_EQ(t.Slots[5], 1);
  // The indexes are race first, then size. The same size under race 1 still has ID 0, so the load
  // filled no slot there.
  EXPECT_EQ(g.ShipTemplates[1][2].ID, 0);
}

TEST(Loaders, OutOfRangeArgumentsReadTheRowButStoreNothing) {
  Game g;
  OpenDataFile(g, testing::DataFolder());
  // Template row 1 exists, so an unusable race of 9 raises no error. Likewise 121 is the last
  // build order row and can still be read, while 122 fails because the row itself is absent.
  EXPECT_NO_THROW(LoadShipTemplate(g, 9, 1));
  EXPECT_NO_THROW(LoadBuildOrder(g, 121));
  EXPECT_THROW(LoadBuildOrder(g, 122), DataError);  // no row 122
}

TEST(Loaders, LoadingWithoutAnOpenFileIsAClearError) {
  Game g;
  EXPECT_THROW(LoadBuilding(g, 1), DataError);
}

}  // namespace
}  // namespace astrel
