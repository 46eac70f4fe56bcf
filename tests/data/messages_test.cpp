/*
 * Pins down the exact wording of data errors at two moments: when the file is opened and when a
 * single row is loaded. Opening faults run through a table of cases, each an SQL change to a good
 * data set with the message it must cause. Load faults need a file that opens cleanly first, and
 * their text is caught and compared whole. The last tests mark the limits of the checking, with
 * data that is unusual but must still open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/data_file.hpp"
#include "support/data_set.hpp"
#include "support/refused_data.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Returns the refusal, or "(opened)" when there was none, so a file that opens unexpectedly fails
// the comparison with a readable value.
std::string OpenError(const std::string& folder) {
  const testing::Opening opening = testing::OpenDataSet(folder);
  return opening.Opened ? "(opened)" : opening.Refusal;
}

// The first fault after "<folder>/Astrel2.db: ".
using BrokenFile = testing::RefusedChange;

class BrokenFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFileTest, IsRefusedAtOpeningWithItsPlace) { testing::ExpectRefusedAtOpening(GetParam()); }

// Each case holds a test name, the SQL and the expected text without its file prefix. Names must
// be letters and digits, since they become part of the test names. Rows are reported by position,
// not by the ID they hold: changing ID 19 to 30 still reports row 19. The upper limit for building
// references is the number of building rows, 19, so 40 and 99 name none. In NoValue the added
// column has no default, so every row holds NULL and row 1 is reported first.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"MissingTable", "DROP TABLE Buildings;", "table Buildings is missing"},
        BrokenFile{"MissingField", "ALTER TABLE Buildings DROP COLUMN DefHits;", "table Buildings has no field DefHits"},
        BrokenFile{"MissingFieldWithBlank", "ALTER TABLE Research RENAME COLUMN \"Level Biology\" TO LevelBiology;",
                   "table Research has no field Level Biology"},
        BrokenFile{"GridCell", "UPDATE PlanCon SET GridX = 12 WHERE ID = 2;",
                   "table PlanCon, row 2, field GridX: 12 lies outside the grid cells 1..11"},
        BrokenFile{"BuildOrderCell", "UPDATE BuildOrder SET GridY = 0 WHERE ID = 7;",
                   "table BuildOrder, row 7, field GridY: 0 lies outside the grid cells 1..11"},
        BrokenFile{"DefenceSubType", "UPDATE Buildings SET DefSubType = 11 WHERE ID = 8;",
                   "table Buildings, row 8, field DefSubType: 11 lies outside the defence sub-types 1..10"},
        BrokenFile{"PlanetId", "UPDATE PlanCon SET PlanetId = 25 WHERE ID = 1;",
                   "table PlanCon, row 1, field PlanetId: 25 lies outside the planets 1..24"},
        BrokenFile{"UnknownBuilding", "UPDATE PlanCon SET BuildingId = 40 WHERE ID = 3;",
                   "table PlanCon, row 3, field BuildingId: 40 names no building type (1..19)"},
        BrokenFile{"ColonyBuilding", "UPDATE Component SET Values2 = 99 WHERE ID = 4;",
                   "table Component, row 4, field Values2: 99 names no building type (1..19)"},
        BrokenFile{"ResearchComponent", "UPDATE Research SET Component = 17 WHERE ID = 2;",
                   "table Research, row 2, field Component: 17 names no component (0 or 1..16)"},
        BrokenFile{"Environment", "UPDATE Planets SET Environment = 9 WHERE ID = 5;",
                   "table Planets, row 5, field Environment: 9 lies outside the environments 1..8"},
        BrokenFile{"HullSize", "UPDATE ShipTemplates SET Size = 6 WHERE ID = 5;",
                   "table ShipTemplates, row 5, field Size: 6 lies outside the hull sizes 1..5"},
        BrokenFile{"SlotCells", "UPDATE ShipTemplates SET Slots8 = 21 WHERE ID = 4;",
                   "table ShipTemplates, row 4, field Slots8: 21 lies outside the cells of a slot row 0..20"},
        BrokenFile{"RowOrder", "UPDATE Environments SET ID = 9 WHERE ID = 8;",
                   "table Environments, row 8, field ID: row 8 must hold ID 8, not 9"},
        BrokenFile{"Divisor", "UPDATE Races SET Gold = 0;", "table Races, row 1, field Gold: 0 lies outside 1..32767"},
        BrokenFile{"TooFewRows", "DELETE FROM BuildOrder WHERE ID = 121;",
                   "table BuildOrder has 120 rows; the game needs at least 121"},
        BrokenFile{"GapInIds", "UPDATE Buildings SET ID = 30 WHERE ID = 19;",
                   "table Buildings, row 19, field ID: 30 lies outside the IDs 1..19"},
        BrokenFile{"NotANumber", "UPDATE Buildings SET Cost = 'abc' WHERE ID = 3;",
                   "table Buildings, row 3, field Cost: 'abc' is not a number (allowed: 0..2147483647)"},
        BrokenFile{"NoValue",
                   "ALTER TABLE Component RENAME COLUMN Values5 TO Unused5;"
                   "ALTER TABLE Component ADD COLUMN Values5 INTEGER;",
                   "table Component, row 1, field Values5: holds no value (allowed: -32768..32767)"},
        BrokenFile{"TooWide", "UPDATE Buildings SET Maintenance = 40000 WHERE ID = 2;",
                   "table Buildings, row 2, field Maintenance: 40000 does not fit a 16-bit Integer (allowed: 0..32767)"},
        BrokenFile{"MissingHullSize", "DELETE FROM ShipSizes WHERE ID = 3;",
                   "table ShipSizes has no row with ID 3"}),
    [](const auto& info) { return info.param.Name; });

TEST(DataMessages, MissingFileNamesTheFile) {
  // The folder exists but is empty, so the message is about the file and not about the folder.
  const std::string folder = testing::FreshFolder().string();
  EXPECT_EQ(OpenError(folder), folder + "/Astrel2.db: the data file is missing");
}

TEST(DataMessages, AFileThatIsNoDatabaseIsRefused) {
  const std::string folder = testing::FreshFolder().string();
  std::ofstream(folder + "/Astrel2.db") << "not a data set at all, just some words in a file";
  // rfind with start 0 can match only at the beginning, so this tests for a prefix. The words
  // after "cannot be" are left open, unlike in the other tests here.
  EXPECT_EQ(OpenError(folder).rfind(folder + "/Astrel2.db: cannot be", 0), 0u);
}

// The message a load from the opened folder is refused with.
std::string LoadError(const std::string& folder, const std::function<void(Game&)>& load) {
  Game g;
  // Opening stays outside the try block, so a data set that fails to open ends the test with an
  // exception instead of passing for the load's own message.
  OpenDataFile(g, folder);
  try {
    load(g);
  } catch (const DataError& e) {
    return e.what();
  }
  // Reached only when the load succeeds. The text matches no expected message, so a missing error
  // fails the comparison.
  return "(no error)";
}

TEST(DataMessages, KeyWithNoRow) {
  const std::string folder = testing::DataFolder();
  // Building IDs run from 1 to 19, so 42 is looked up by ID and the message repeats it unchanged.
  EXPECT_EQ(LoadError(folder, [](Game& g) { LoadBuilding(g, 42); }),
            folder + "/Astrel2.db: table Buildings has no row with ID 42");
}

TEST(DataMessages, PositionPastTheLastRow) {
  const std::string folder = testing::DataFolder();
  // The argument is a position counted from 0 but the message counts rows from 1, so position 8 is
  // reported as row 9.
  EXPECT_EQ(LoadError(folder, [](Game& g) { LoadWeaponOffset(g, 8); }),
            folder + "/Astrel2.db: table WeaponOffsets has no row 9");
}

TEST(DataMessages, PlanetSizeOutsideTheUsualRangeIsAccepted) {
  Game g;
  // Planet size is not held to a range at opening, unlike the Environment field of the same table,
  // where 9 is refused.
  EXPECT_NO_THROW(OpenDataFile(g, testing::DataFolder("UPDATE Planets SET Size = 7 WHERE ID = 9;")));
}

TEST(DataMessages, FleetAndShipTablesMayBeAbsent) {
  Game g;
  // Both tables are dropped in one change. A missing Buildings table, by contrast, stops the
  // opening.
  EXPECT_NO_THROW(OpenDataFile(g, testing::DataFolder("DROP TABLE Fleet; DROP TABLE Ship;")));
}

}  // namespace
}  // namespace astrel
