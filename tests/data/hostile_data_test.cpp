// Data sets made from the shipped one by a single change: each is refused
// when the file is opened, with the table, row, field and value of the fault,
// or the game plays it soundly (populations, treasuries and indices in range).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.hpp"
#include "data/field_ranges.hpp"
#include "data/schema.hpp"
#include "rules/construction.hpp"
#include "rules/designs.hpp"
#include "rules/economy.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/fleets.hpp"
#include "rules/new_game.hpp"
#include "rules/research.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "support/records_in_range.hpp"
#include "support/refused_data.hpp"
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
  double TreasuryLimit = 1e7;
  std::string AlsoSays = "";  // a refusal: what is allowed, as the message puts it
};

using testing::SqlNumber;

// The field of the table's first row.
std::string Update(const std::string& table, const std::string& field, const std::string& value) {
  return testing::SetField(table, field, value, testing::RowNumber(table, 1));
}

using testing::NewGameRecords;

// A game of the changed set, its records only, after five ends of turn.
std::unique_ptr<Game> PlayFiveTurns(const std::string& folder) {
  auto g = NewGameRecords(folder);
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  return g;
}

// A set whose outputs are far beyond the shipped ones may be rich: its
// treasury need only stay a finite Single.
void ExpectSound(const Game& g, double treasuryLimit = 1e7) {
  for (int p = 1; p <= g.PlanetCount; ++p) {
    const Planet& planet = g.Planets[p];
    EXPECT_GE(planet.Population[0], 0) << "planet " << p;
    EXPECT_GE(planet.MaxPopulation[0], 0) << "planet " << p;
    EXPECT_GE(planet.Production[0], 0) << "planet " << p;
    EXPECT_GE(planet.ResearchOutput[0], 0) << "planet " << p;
    EXPECT_GE(planet.IntelligenceOutput[0], 0) << "planet " << p;
    EXPECT_GE(planet.ProductionStock[0], 0) << "planet " << p;
    EXPECT_GE(planet.ShipyardOutput[0], 0) << "planet " << p;
    EXPECT_GE(planet.Pollution[0], 0) << "planet " << p;
    EXPECT_GE(planet.Owner[0], 0);
    EXPECT_LE(planet.Owner[0], kMaxRaces);
  }
  for (int r = 1; r <= kMaxRaces; ++r) {
    EXPECT_TRUE(std::isfinite(g.Races[r].Treasury)) << "race " << r;
    EXPECT_LT(std::fabs(g.Races[r].Treasury), treasuryLimit) << "race " << r;
    EXPECT_GE(g.Races[r].ResearchTotal, 0) << "race " << r;
    for (int k = 1; k <= 5; ++k) {
      EXPECT_GE(g.Races[r].ResearchStock[k], 0) << "race " << r << ", field " << k;
      EXPECT_GE(g.Races[r].TechLevel[k], 0) << "race " << r << ", field " << k;
    }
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
  testing::ExpectFleetsAtPlanetsOfTheMap(g);
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    EXPECT_GE(ship.Fleet, 0);
    EXPECT_LE(ship.Fleet, kMaxFleets);
    EXPECT_GE(ship.Planet, 0);
    EXPECT_LE(ship.Planet, g.PlanetCount);
    EXPECT_GE(ship.Cost, 0) << "ship " << s;
  }
}

class HostileDataSet : public ::testing::TestWithParam<OneChange> {};

TEST_P(HostileDataSet, IsRefusedAtOpeningOrPlaysSoundly) {
  const OneChange& change = GetParam();
  if (!change.Refusal.empty()) {
    testing::ExpectRefusedAtOpening(
        {.Name = change.Name, .Change = change.Sql, .Says = change.Refusal, .Part = true, .AlsoSays = change.AlsoSays});
    return;
  }
  const std::string folder = testing::DataFolder(change.Sql);
  SCOPED_TRACE(change.Sql);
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
  ExpectSound(*g, change.TreasuryLimit);
}

// The faults found in play, each with its message.
std::vector<OneChange> FoundInPlay() {
  return {
      {"PopMaxFarBelow", Update("Environments", "PopMax", "-32768"),
       "table Environments, row 1, field PopMax: -32768 lies outside 0..1000000000"},
      {"PopMaxFarAbove", Update("Environments", "PopMax", "2147483647"),
       "table Environments, row 1, field PopMax: 2147483647 lies outside 0..1000000000"},
      {"PopModNegative", Update("Environments", "PopMod", "-32768"),
       "table Environments, row 1, field PopMod: -32768 lies outside 0..1000000000"},
      {"RaceGrowthNegative", Update("Races", "Growth", "-1"), "table Races, row 1, field Growth: -1 lies outside 0..1000000000"},
      {"RacePopulationNegative", Update("Races", "Population", "-1"),
       "table Races, row 1, field Population: -1 lies outside 0..1000000000"},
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

// The largest value a field of the kind can hold.
double LargestOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Integer: return 32767;
    case FieldKind::Long: return 2147483647;
    default: return 3.4e38;
  }
}

std::string CaseName(const FieldRange& range, const char* which) {
  std::string name = data::Table(range.Table).Name + "_" + range.Field + "_" + which;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

bool NamesARow(const FieldRange& range) {
  using data::TableId;
  return (range.Table == TableId::Planets && range.Field == "Environment") ||
         (range.Table == TableId::PlanCon && (range.Field == "PlanetId" || range.Field == "BuildingId")) ||
         (range.Table == TableId::Research && (range.Field == "Building" || range.Field == "Component"));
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
      // A value its type holds lies outside the field's range (or the rows it
      // names, which a message gives as the range); one beyond the type does not fit.
      const bool fits = v >= -LargestOf(KindOf(range)) - 1 && v <= LargestOf(KindOf(range));
      cases.push_back({CaseName(range, which), Update(table, range.Field, SqlNumber(v)),
                       "table " + table + ", row 1, field " + range.Field + ": " + data::ValueText(v), "", 1e7,
                       !fits ? " does not fit " : NamesARow(range) ? ".." : " lies outside "});
    };
    add(range.Low - step, "Below");
    if (range.High < LargestOf(KindOf(range))) add(range.High + step, "Above");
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
    cases.push_back({CaseName(range, "Lowest"), Update(table, range.Field, SqlNumber(range.Low)), "", range.Field});
    // A field naming a row of another table is checked against its row count.
    if (NamesARow(range)) continue;
    const double treasury = range.High > 1e6 ? 3.4e38 : 1e7;  // a Single's largest
    cases.push_back(
        {CaseName(range, "Highest"), Update(table, range.Field, SqlNumber(range.High)), "", range.Field, treasury});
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
  const std::string sql =
      "UPDATE Races SET Recycle = 1; UPDATE Buildings SET Pollution = 8 WHERE ID = 3;"
      "UPDATE Planets SET Size = 3 WHERE ID = 1;" +
      testing::GridOfBuildings(1, kGridSize, [](int, int) { return 3; });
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

// Data sets a modder makes by changing values as the rules describe them,
// and sets that drive the rules' sums to their limits: each opens, plays
// fifty ends of turn soundly, and the rules' own worked numbers hold with it.
struct ModdedSet {
  std::string Name;
  std::string Sql;
  double TreasuryLimit = 1e7;
};

std::vector<ModdedSet> ModdedSets() {
  // The Capitol amid factories.
  const std::string dirtyGrid =
      "UPDATE Buildings SET Pollution = 32767 WHERE ID = 3;" +
      testing::GridOfBuildings(1, kGridSize, [](int x, int y) { return x == 6 && y == 6 ? 1 : 3; });
  return {
      {"BuildingPollution120", "UPDATE Buildings SET Pollution = 120 WHERE ID IN (1, 2, 4);"},
      {"BuildingPollution483", "UPDATE Buildings SET Pollution = 483 WHERE ID IN (1, 2, 4);"},
      {"RaceResearch70", "UPDATE Races SET Research = 70;"},
      {"BuildingResearch7400", "UPDATE Buildings SET Research = 7400 WHERE ID = 1;"},
      {"BuildingResearch29900", "UPDATE Buildings SET Research = 29900 WHERE ID = 1;"},
      {"RaceResearch3Bonus300", "UPDATE Races SET Research3 = 300;"},
      {"IntelligencePopMinus100", "UPDATE Buildings SET IntelligencePop = -100 WHERE ID = 1;"},
      {"MaterialSlowsCombatByOne", "UPDATE Component SET Values3 = -1 WHERE ID = 1;"},
      {"FuelTanksSlowBelowNothing", "UPDATE Component SET Values1 = -32768 WHERE ID = 10;"},
      // Beyond the rules' examples: every sum at its limit.
      {"AGridOfTheDirtiestBuildings", dirtyGrid},
      {"TheMostResearch", "UPDATE Races SET Research = 1, Research1 = 32767; UPDATE Buildings SET Research = 1e9;"},
      {"TheLargestPopulations",
       "UPDATE Environments SET PopMax = 1e9, PopMod = 1e9; UPDATE Races SET Population = 1e9, Growth = 1e9,"
       " Production = 1, Intelligence = 1; UPDATE Planets SET Population = 2147483647 WHERE ID IN (1, 4);",
       3.4e38},
      {"TheDearestShips", "UPDATE Component SET Cost = 32767; UPDATE ShipSizes SET Cost = 32767, HitPoints = 32767;"},
      {"TheMostPowerAndGold",
       "UPDATE Buildings SET Power = 32767, PowerProd = 32767, Gold = 32767, GoldPer = 100, DefSize = 32767,"
       " Maintenance = 32767, MaxTasks = 32767, Prod = 1e9;",
       3.4e38},
  };
}

std::string SqlOf(const std::string& name) {
  for (const ModdedSet& set : ModdedSets()) {
    if (set.Name == name) return set.Sql;
  }
  ADD_FAILURE() << "no set " << name;
  return "";
}


class ModdedDataSet : public ::testing::TestWithParam<ModdedSet> {};

TEST_P(ModdedDataSet, PlaysFiftyTurnsSoundly) {
  SCOPED_TRACE(GetParam().Sql);
  auto g = NewGameRecords(testing::DataFolder(GetParam().Sql));
  PerRace<PerField<Integer>> levels{};
  for (int r = 1; r <= kMaxRaces; ++r) levels[r] = g->Races[r].TechLevel;
  for (int turn = 0; turn < 50; ++turn) {
    EndOfTurn(*g);
    for (int r = 1; r <= kMaxRaces; ++r) {
      for (int k = 1; k <= 5; ++k) {
        EXPECT_LE(g->Races[r].TechLevel[k], levels[r][k] + 1) << "one level a turn at most, race " << r;
        levels[r][k] = g->Races[r].TechLevel[k];
      }
    }
    for (int p = 1; p <= g->PlanetCount; ++p) {
      ASSERT_GE(g->Planets[p].Population[0], 0) << "planet " << p << ", turn " << g->Turn;
      ASSERT_GE(g->Planets[p].Pollution[0], 0) << "planet " << p << ", turn " << g->Turn;
    }
  }
  EXPECT_EQ(g->Turn, 51);
  ExpectSound(*g, GetParam().TreasuryLimit);
}

// Pollution of 499, 500, 999 and 1500 lowers the cap by 0, 1, 1 and 3 and
// the growth factor by as many per cent.
TEST_P(ModdedDataSet, PollutionLowersTheCapAndTheGrowthAsTheRulesSay) {
  auto g = NewGameRecords(testing::DataFolder(GetParam().Sql));
  Planet& home = g->Planets[1];
  home.Population[0] = 1;  // far from full: growth is not eased
  auto figuresAt = [&](Integer pollution) {
    home.Pollution[0] = pollution;
    UpdatePlanetEconomy(*g, 1);
    return std::pair<Long, double>(home.MaxPopulation[0], home.GrowthRate[0]);
  };
  const auto [cap, growth] = figuresAt(0);
  if (cap < 3) GTEST_SKIP() << "a cap too small to lower";
  const struct {
    Integer Pollution;
    int Steps;
  } cases[] = {{499, 0}, {500, 1}, {999, 1}, {1500, 3}};
  for (const auto& c : cases) {
    const auto [lowered, slowed] = figuresAt(c.Pollution);
    if (cap < 2147483647) {
      EXPECT_EQ(lowered, cap - c.Steps) << c.Pollution;
    }
    EXPECT_NEAR(slowed, growth * (1 - c.Steps / 100.0), std::fabs(growth) * 1e-6) << c.Pollution;
  }
}

// A stock of 1500 at level 1 gives level 2 with 500 left; a stock covering
// several levels still gives one.
TEST_P(ModdedDataSet, ResearchClimbsOneLevelATurnAsTheRulesSay) {
  auto g = NewGameRecords(testing::DataFolder(GetParam().Sql));
  Race& player = g->Races[1];
  for (int r = 1; r <= kMaxRaces; ++r) g->Races[r].ResearchTotal = 0;
  player.TechLevel[1] = 1;
  player.ResearchStock[1] = 1500;
  player.TechLevel[2] = 1;
  player.ResearchStock[2] = 1000 + 4000 + 9000;
  AdvanceResearch(*g);
  EXPECT_EQ(player.TechLevel[1], 2);
  EXPECT_EQ(player.ResearchStock[1], 500);
  EXPECT_EQ(player.TechLevel[2], 2);
  EXPECT_EQ(player.ResearchStock[2], 13000);
}

INSTANTIATE_TEST_SUITE_P(Modded, ModdedDataSet, ::testing::ValuesIn(ModdedSets()),
                         [](const auto& info) { return info.param.Name; });

// The sums the rules stop at their limit, on the sets that reach them.
TEST(ModdedDataSetLimits, AGridOfTheDirtiestBuildingsStopsAtTheLargestPollution) {
  auto g = NewGameRecords(testing::DataFolder(SqlOf("AGridOfTheDirtiestBuildings")));
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  EXPECT_EQ(g->Planets[1].Pollution[0], 32767);
  EXPECT_EQ(g->Planets[1].PollutionGrid[1][1], 32767) << "a factory's cell";
  EXPECT_GT(g->Planets[1].PollutionGrid[6][6], 30000) << "the Capitol's, amid factories";
  // 65 steps of 500: the cap loses 65 and growth 65 %.
  const Long cap = g->Planets[1].MaxPopulation[0];
  g->Planets[1].Pollution[0] = 0;
  UpdatePlanetEconomy(*g, 1);
  EXPECT_EQ(g->Planets[1].MaxPopulation[0], cap + 65);
}

TEST(ModdedDataSetLimits, TheLargestOutputsStopAtTheirTypes) {
  auto g = NewGameRecords(testing::DataFolder(SqlOf("TheMostResearch")));
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  EXPECT_EQ(g->Planets[1].ResearchOutput[0], 32767);
  auto big = NewGameRecords(testing::DataFolder(SqlOf("TheLargestPopulations")));
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*big);
  EXPECT_EQ(big->Planets[1].MaxPopulation[0], 2147483647);
  EXPECT_EQ(big->Planets[1].Population[0], 2147483647);
  EXPECT_EQ(big->Planets[1].IntelligenceOutput[0], 32767);
  EXPECT_EQ(big->Planets[1].Production[0], 2147483647);
}

// The scout's fuel tanks take more speed than its engines give.
TEST(ModdedDataSetLimits, AFleetSlowedBelowNothingStaysWhereItIs) {
  auto g = NewGameRecords(testing::DataFolder("UPDATE Component SET Values1 = -32768 WHERE ID = 10;"));
  EndOfTurn(*g);  // the ships take their designs' figures
  Fleet& scout = g->Fleets[1];
  ASSERT_TRUE(scout.InUse);
  ASSERT_LT(scout.MaxSpeed, 0);
  int target = 0;
  for (int p = 2; p <= g->PlanetCount && target == 0; ++p) {
    if (FlightDistance(*g, scout, p) <= scout.MaxDist) target = p;
  }
  ASSERT_GT(target, 0);
  SendFleetOrder(*g, 1, target, true);
  const Integer x = scout.PosX, y = scout.PosY;
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  EXPECT_EQ(scout.PosX, x);
  EXPECT_EQ(scout.PosY, y);
}

// The Research Lab under way at New Terra costs the largest Long: its
// estimate counts the most turns an Integer holds, never fewer than none.
TEST(ModdedDataSetLimits, TheDearestBuildingTakesTheMostTurnsTheEstimateHolds) {
  auto g = NewGameRecords(testing::DataFolder("UPDATE Buildings SET Cost = 2147483647 WHERE ID = 7;"));
  int lab = 0;
  for (int b = 1; b <= kMaxBuildingSlots && lab == 0; ++b) {
    const PlanetBuilding& slot = g->PlanetBuildings[b];
    if (slot.InUse && slot.PlanetId == 1 && slot.BuildingId == 7 && slot.Building) lab = b;
  }
  ASSERT_GT(lab, 0);
  EXPECT_EQ(TaskProgress(*g, 1, lab).TurnsLeft, 32767);
}

TEST(ModdedDataSetLimits, TheDearestDesignCostsTheLargestInteger) {
  auto g = NewGameRecords(testing::DataFolder(SqlOf("TheDearestShips")));
  for (int r = 1; r <= 2; ++r) {  // the scout and the Cretans' Crusher
    RefreshDesignFigures(*g, r, 1);
    EXPECT_EQ(g->Ships[0].Cost, 32767) << "race " << r;
    EXPECT_EQ(g->Ships[0].Hits, 32767) << "race " << r;
  }
}

TEST(ModdedDataSetLimits, PowerSummedOverManyPlantsStaysPower) {
  auto g = NewGameRecords(testing::DataFolder(SqlOf("TheMostPowerAndGold")));
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(*g);
  EXPECT_EQ(g->Planets[1].PowerProduced[0], 32767);
  EXPECT_GE(g->Planets[1].MaxTasks, 1);
  EXPECT_GE(g->Planets[1].Income[0], 0);
}

// The modder's guide lists every field with the range the opening checks.
TEST(FieldRanges, TheModdersGuideGivesEveryRange) {
  std::ifstream in(ASTREL_SOURCE_DIR "/docs/data.md");
  ASSERT_TRUE(in) << "docs/data.md";
  std::map<std::string, std::map<std::string, std::string>> listed;  // table -> field -> allowed
  std::string table;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("### ", 0) == 0) table = line.substr(4);
    if (table.empty() || line.rfind("| `", 0) != 0) continue;
    const std::size_t nameEnd = line.find('`', 3);
    const std::size_t typeEnd = line.find('|', line.find('|', 1) + 1);
    const std::size_t rangeEnd = line.find('|', typeEnd + 1);
    if (nameEnd == std::string::npos || typeEnd == std::string::npos || rangeEnd == std::string::npos) continue;
    std::string allowed = line.substr(typeEnd + 1, rangeEnd - typeEnd - 1);
    allowed = allowed.substr(allowed.find_first_not_of(' '));
    listed[table][line.substr(3, nameEnd - 3)] = allowed.substr(0, allowed.find(' '));
  }
  for (const FieldRange& range : data::FieldRanges()) {
    const std::string& name = data::Table(range.Table).Name;
    std::string field = range.Field;
    // A numbered run is listed once, by its first field.
    const std::size_t digits = field.find_last_not_of("0123456789") + 1;
    if (digits < field.size() && !listed[name].count(field)) field = field.substr(0, digits) + "1";
    ASSERT_TRUE(listed[name].count(field)) << name << "." << range.Field << " is not in docs/data.md";
    EXPECT_EQ(listed[name][field], data::RangeText(range)) << name << "." << range.Field;
  }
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
