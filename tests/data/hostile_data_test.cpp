// Data sets made from the shipped one by a single change: each is refused
// when the file is opened, with the table, row, field and value of the fault,
// or the game plays it soundly (populations, treasuries and indices in range).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/data_file.hpp"
#include "data/field_ranges.hpp"
#include "data/schema.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using data::FieldKind;
using data::FieldRange;

struct OneChange {
  std::string Name;
  std::string Sql;
  std::string Refusal;  // part of the message; empty: the set must play soundly
  std::string Field = "";  // a set that must play: a refusal must not be about this field
};

std::string Update(const std::string& table, const std::string& field, const std::string& value) {
  return "UPDATE \"" + table + "\" SET \"" + field + "\" = " + value + " WHERE rowid = (SELECT min(rowid) FROM \"" +
         table + "\");";
}

std::string NumberSql(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// A game of the changed set, its records only, after five ends of turn.
std::unique_ptr<Game> PlayFiveTurns(const std::string& folder) {
  auto g = std::make_unique<Game>();
  g->DataDir = folder;
  DimensionArrays(*g);
  g->CurrentPlanet = 1;
  g->Turn = 1;
  OpenDataFile(*g, folder);
  NewGame(*g);
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  return g;
}

void ExpectSound(const Game& g) {
  for (int p = 1; p <= g.PlanetCount; ++p) {
    const Planet& planet = g.Planets[p];
    EXPECT_GE(planet.Population[0], 0) << "planet " << p;
    EXPECT_GE(planet.MaxPopulation[0], 0) << "planet " << p;
    EXPECT_GE(planet.Production[0], 0) << "planet " << p;
    EXPECT_GE(planet.ResearchOutput[0], 0) << "planet " << p;
    EXPECT_GE(planet.IntelligenceOutput[0], 0) << "planet " << p;
    EXPECT_GE(planet.ProductionStock[0], 0) << "planet " << p;
    EXPECT_GE(planet.Owner[0], 0);
    EXPECT_LE(planet.Owner[0], kMaxRaces);
  }
  for (int r = 1; r <= kMaxRaces; ++r) {
    EXPECT_TRUE(std::isfinite(g.Races[r].Treasury)) << "race " << r;
    EXPECT_LT(std::fabs(g.Races[r].Treasury), 1e7) << "race " << r;
    EXPECT_GE(g.Races[r].ResearchTotal, 0) << "race " << r;
  }
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse) continue;
    EXPECT_GE(slot.PlanetId, 1);
    EXPECT_LE(slot.PlanetId, g.PlanetCount);
    EXPECT_GE(slot.BuildingId, 1);
    EXPECT_LE(slot.BuildingId, g.BuildingCount);
    EXPECT_GE(slot.GridX, 1);
    EXPECT_LE(slot.GridX, kGridSize);
    EXPECT_GE(slot.GridY, 1);
    EXPECT_LE(slot.GridY, kGridSize);
  }
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse) continue;
    EXPECT_GE(fleet.Position, 0);
    EXPECT_LE(fleet.Position, g.PlanetCount);
    EXPECT_GE(fleet.Destination, 0);
    EXPECT_LE(fleet.Destination, g.PlanetCount);
  }
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    EXPECT_GE(ship.Fleet, 0);
    EXPECT_LE(ship.Fleet, kMaxFleets);
    EXPECT_GE(ship.Planet, 0);
    EXPECT_LE(ship.Planet, g.PlanetCount);
  }
}

class HostileDataSet : public ::testing::TestWithParam<OneChange> {};

TEST_P(HostileDataSet, IsRefusedAtOpeningOrPlaysSoundly) {
  const OneChange& change = GetParam();
  const std::string folder = testing::DataFolder(change.Sql);
  SCOPED_TRACE(change.Sql);
  if (!change.Refusal.empty()) {
    Game g;
    try {
      OpenDataFile(g, folder);
      ADD_FAILURE() << "accepted; expected: " << change.Refusal;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(change.Refusal), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(folder + "/Astrel2.db: ", 0), 0u) << e.what();
    }
    return;
  }
  std::unique_ptr<Game> g;
  try {
    g = PlayFiveTurns(folder);
  } catch (const DataError& e) {
    // A value at the edge of its range may still name a row that is not
    // there; that refusal is fine, but it names the file.
    EXPECT_NE(std::string(e.what()).find("Astrel2.db"), std::string::npos) << e.what();
    if (!change.Field.empty()) {
      EXPECT_EQ(std::string(e.what()).find("field " + change.Field + ":"), std::string::npos) << e.what();
    }
    return;
  }
  EXPECT_EQ(g->Turn, 6);
  ExpectSound(*g);
}

// The faults found in play, each with its message.
std::vector<OneChange> FoundInPlay() {
  return {
      {"PopMaxFarBelow", Update("Environments", "PopMax", "-32768"),
       "table Environments, row 1, field PopMax: -32768 lies outside 0..1000000000"},
      {"PopMaxFarAbove", Update("Environments", "PopMax", "2147483647"),
       "table Environments, row 1, field PopMax: 2147483647 lies outside 0..1000000000"},
      {"PopModNegative", Update("Environments", "PopMod", "-32768"),
       "table Environments, row 1, field PopMod: -32768 lies outside 0..1000000000000"},
      {"RaceGrowthNegative", Update("Races", "Growth", "-1"), "table Races, row 1, field Growth: -1 lies outside 0..1000000000000"},
      {"RacePopulationNegative", Update("Races", "Population", "-1"),
       "table Races, row 1, field Population: -1 lies outside 0..1000000000000"},
      {"PlanetPopulationLowest", Update("Planets", "Population", "-2147483648"),
       "table Planets, row 1, field Population: -2147483648 lies outside 0..2147483647"},
      {"PlanetSize121", Update("Planets", "Size", "121"), "table Planets, row 1, field Size: 121 lies outside 0..9"},
      {"BackGroundLeavesTheFolder", Update("ShipTemplates", "BackGround", "'../outside/x'"),
       "table ShipTemplates, row 1, field BackGround: '../outside/x' is no plain file name"},
      {"BackgroundAbsolute", Update("ShipSizes", "Background", "'/etc/passwd'"),
       "table ShipSizes, row 1, field Background: '/etc/passwd' is no plain file name"},
      {"BackgroundBackslash", Update("ShipSizes", "Background", "'..\\x'"),
       "field Background: '..\\x' is no plain file name"},
      {"BackgroundDots", Update("ShipTemplates", "BackGround", "'hull..'"), "field BackGround: 'hull..' is no plain"},
      {"BackgroundEmpty", Update("ShipTemplates", "BackGround", "'   '"), "field BackGround: names no picture"},
      {"BackgroundControl", Update("ShipSizes", "Background", "'hull' || char(10)"),
       "field Background: the picture name holds a control character"},
  };
}

INSTANTIATE_TEST_SUITE_P(FoundInPlay, HostileDataSet, ::testing::ValuesIn(FoundInPlay()),
                         [](const auto& info) { return info.param.Name; });

FieldKind KindOf(const FieldRange& range) {
  for (const auto& field : data::Table(range.Table).Fields) {
    if (field.Name == range.Field) return field.Kind;
  }
  ADD_FAILURE() << "a range for an unknown field " << range.Field;
  return FieldKind::Text;
}

std::string CaseName(const FieldRange& range, const char* which) {
  std::string name = data::Table(range.Table).Name + "_" + range.Field + "_" + which;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

// Just outside every range, on the table's first row: refused with the
// field and the value. (IDs and row-count bounds have their own checks.)
std::vector<OneChange> OutsideEveryRange() {
  std::vector<OneChange> cases;
  for (const FieldRange& range : data::FieldRanges()) {
    if (range.Field == "ID") continue;
    const bool whole = KindOf(range) != FieldKind::Single;
    const double step = whole ? 1 : range.High - range.Low;
    const std::string table = data::Table(range.Table).Name;
    auto add = [&](double v, const char* which) {
      cases.push_back({CaseName(range, which), Update(table, range.Field, NumberSql(v)),
                       "table " + table + ", row 1, field " + range.Field + ": " + data::ValueText(v)});
    };
    add(range.Low - step, "Below");
    if (range.High < 32767) add(range.High + step, "Above");
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Outside, HostileDataSet, ::testing::ValuesIn(OutsideEveryRange()),
                         [](const auto& info) { return info.param.Name; });

// Both ends of every range, on the table's first row: the game plays.
std::vector<OneChange> EndsOfEveryRange() {
  std::vector<OneChange> cases;
  for (const FieldRange& range : data::FieldRanges()) {
    if (range.Field == "ID") continue;
    const std::string table = data::Table(range.Table).Name;
    cases.push_back({CaseName(range, "Lowest"), Update(table, range.Field, NumberSql(range.Low)), "", range.Field});
    if (range.High < 32767) {
      cases.push_back(
          {CaseName(range, "Highest"), Update(table, range.Field, NumberSql(range.High)), "", range.Field});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ends, HostileDataSet, ::testing::ValuesIn(EndsOfEveryRange()),
                         [](const auto& info) { return info.param.Name; });

// Everything that makes people at the ends of its range at once, for a long
// game: the largest caps, the fastest growth, the fewest people per point.
TEST(FieldRanges, TheLargestPopulationsPlaySoundlyForALongGame) {
  const std::string folder = testing::DataFolder(
      "UPDATE Environments SET PopMax = 100000, PopMod = 1.5;"
      "UPDATE Races SET Growth = 2, Population = 2, Production = 10, Research = 100, Intelligence = 100;"
      "UPDATE Planets SET Population = 1000000 WHERE ID IN (1, 4);"
      "UPDATE Buildings SET Pop = 10000, Research = 100, Growth = 0.1;");
  auto g = PlayFiveTurns(folder);
  for (int turn = 0; turn < 200; ++turn) EndOfTurn(*g);
  EXPECT_EQ(g->Turn, 206);
  ExpectSound(*g);
  EXPECT_GT(g->Planets[1].Population[0], 100000);
}

// And at the other ends: the smallest caps, shrinking people and the
// dirtiest buildings, whose pollution takes the most off every cap.
TEST(FieldRanges, TheSmallestCapsAndTheWorstPollutionPlaySoundlyForALongGame) {
  const std::string folder = testing::DataFolder(
      "UPDATE Environments SET PopMax = 1000, PopMod = 0.5, Pollution = 0;"
      "UPDATE Races SET Growth = 0.5, Population = 0.5, Recycle = 1;"
      "UPDATE Planets SET Size = 0;"
      "UPDATE Buildings SET Pollution = 8, Pop = 0, Growth = 0;");
  auto g = PlayFiveTurns(folder);
  for (int turn = 0; turn < 200; ++turn) EndOfTurn(*g);
  EXPECT_EQ(g->Turn, 206);
  ExpectSound(*g);
}

// A whole grid of the dirtiest buildings with the least recycling: the
// planet's pollution, summed in 16 bits, settles below the Integer's end.
TEST(FieldRanges, AGridFullOfTheDirtiestBuildingsKeepsItsPollutionInRange) {
  std::string sql =
      "UPDATE Races SET Recycle = 1; UPDATE Buildings SET Pollution = 8 WHERE ID = 3;"
      "UPDATE Planets SET Size = 3 WHERE ID = 1; DELETE FROM PlanCon WHERE PlanetId = 1;";
  for (int x = 1; x <= kGridSize; ++x) {
    for (int y = 1; y <= kGridSize; ++y) {
      sql += "INSERT INTO PlanCon (PlanetId, BuildingId, Production, GridX, GridY) VALUES (1, 3, 0, " +
             std::to_string(x) + ", " + std::to_string(y) + ");";
    }
  }
  auto g = PlayFiveTurns(testing::DataFolder(sql));
  int highest = 0;
  for (int turn = 0; turn < 400; ++turn) {
    EndOfTurn(*g);
    ASSERT_GE(g->Planets[1].Pollution[0], 0) << "turn " << g->Turn;
    highest = std::max<int>(highest, g->Planets[1].Pollution[0]);
  }
  EXPECT_GT(highest, 10000) << "the grid is full and dirty";
  ExpectSound(*g);
}

TEST(FieldRanges, EveryNumberOfEveryTableHasOne) {
  for (const auto& table : data::Tables()) {
    for (const auto& field : table.Fields) {
      const bool numeric = field.Kind == FieldKind::Integer || field.Kind == FieldKind::Long ||
                           field.Kind == FieldKind::Single;
      EXPECT_EQ(data::RangeOf(table.Id, field.Name) != nullptr, numeric) << table.Name << "." << field.Name;
    }
  }
}

}  // namespace
}  // namespace astrel
