/*
 * Checks how values stored in the data file turn into the game's records. Each test makes a data
 * folder from SQL changes, attaches its file to a fresh Game, loads a row and compares the
 * record's fields. The file must be attached before a loader is called, since the loaders read
 * through the Game.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/data_file.hpp"
#include "data/data_source.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Stored is the number written to the file and Read the Integer expected after loading.
struct Rounding {
  double Stored;
  int Read;
};

class IntegerRoundingTest : public ::testing::TestWithParam<Rounding> {};

// The conversion itself, for every value an Integer can hold: the file is
// read without the opening's range checks, which refuse most of these values
// for this field.
TEST_P(IntegerRoundingTest, FractionsRoundToNearestWithHalvesToEven) {
  Game g;
  // std::to_string writes six decimals, so 2.5 goes into the SQL as 2.500000; a value needing more
  // digits would be changed before the test begins.
  const std::string change =
      testing::SetField("Buildings", "Maintenance", std::to_string(GetParam().Stored), testing::RowWithId(2));
  g.Data = std::make_shared<DataFile>(testing::DataFolder(change) + "/Astrel2.db");
  LoadBuilding(g, 2);
  EXPECT_EQ(g.BuildingRow.Maintenance, GetParam().Read);
}

INSTANTIATE_TEST_SUITE_P(Halves, IntegerRoundingTest,
                         ::testing::Values(Rounding{2.5, 2}, Rounding{3.5, 4}, Rounding{-2.5, -2}, Rounding{2.4, 2},
                                           Rounding{2.6, 3}, Rounding{32767, 32767}));

TEST(Conversions, TextIsCutToItsWidthAndPaddedWithBlanks) {
  // Both texts are longer than their fields, 30 against 25 and 120 against 100, so the cut shows.
  const std::string longName(30, 'N');
  const std::string longLine(120, 'd');
  Game g;
  OpenDataFile(g, testing::DataFolder(testing::SetFields("Buildings",
                                                         {{"Name", testing::SqlText(longName)},
                                                          {"Description1", testing::SqlText(longLine)},
                                                          {"Description2", "'Short'"}},
                                                         testing::RowWithId(3))));
  LoadBuilding(g, 3);
  EXPECT_EQ(g.BuildingRow.Name.Stored(), std::string(25, 'N'));
  EXPECT_EQ(g.BuildingRow.Description[1].Stored(), std::string(100, 'd'));
  // "Short" has 5 characters, so 95 blanks fill the width of 100.
  EXPECT_EQ(g.BuildingRow.Description[2].Stored(), "Short" + std::string(95, ' '));
  EXPECT_EQ(g.BuildingRow.Description[2].Trimmed(), "Short");
}

TEST(Conversions, TrimmedTextsLoseTheirTrailingBlanksBeforeStoring) {
  Game g;
  OpenDataFile(g, testing::DataFolder("UPDATE ShipSizes SET Background = 'hull2   ' WHERE ID = 2;"
                                      "UPDATE Component SET Desc1 = 'Fast.  ' WHERE ID = 11;"));
  // Ship sizes are kept in an array by ID, while a component goes into the single ComponentRow.
  LoadShipSize(g, 2);
  LoadComponent(g, 11);
  EXPECT_EQ(g.ShipSizes[2].Background.Trimmed(), "hull2");
  EXPECT_EQ(g.ComponentRow.Desc[1].Trimmed(), "Fast.");
}

// 100000 does not fit 16 bits, so a Cost read as an Integer could not come out right; -1 shows
// that true need not be stored as 1.
TEST(Conversions, BooleansAreAnyNonZeroValueAndLongsKeepTheirWidth) {
  Game g;
  OpenDataFile(g, testing::DataFolder("UPDATE Buildings SET CanUpgrade = -1, Orbital = 0, Cost = 100000 WHERE ID = 4;"));
  LoadBuilding(g, 4);
  EXPECT_TRUE(g.BuildingRow.CanUpgrade);
  EXPECT_FALSE(g.BuildingRow.Orbital);
  EXPECT_EQ(g.BuildingRow.Cost, 100000);
}

TEST(Conversions, SinglesAndTheDescriptionListsReadIntoTheirElements) {
  Game g;
  OpenDataFile(g, testing::DataFolder());
  LoadEnvironment(g, 4);
  // 1.015 has no exact binary form, so the comparison allows for a Single's rounding.
  EXPECT_FLOAT_EQ(g.EnvironmentRow.PopMod, 1.015f);
  LoadComponent(g, 11);
  // These numbers come from the unchanged data set, so editing those rows means changing them here
  // too.
  EXPECT_EQ(g.ComponentRow.Values[2], 2);
  EXPECT_EQ(g.ComponentRow.Values[3], 10);
  LoadRace(g, 1);
  EXPECT_EQ(g.RaceRow.ResearchBonus[5], 10);
  EXPECT_EQ(g.RaceRow.ResearchBonus[0], 0);
}

}  // namespace
}  // namespace astrel
