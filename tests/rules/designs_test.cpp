/*
 * Exercises the ship design rules: working out a design's figures, validating it, listing its
 * components and editing its rows of cells. Tests start from a fresh Game whose component table
 * and hull values are set here, put designs straight into the game state, call a rule and read
 * back what it left there. The figures land in Ships[0], a scratch ship shared by whichever design
 * was worked out last, with the complaints in ValidationMessages beside it. Because of that
 * sharing, several tests plant marker values first, to tell a figure that was computed from one
 * that was left alone.
 */
#include "rules/designs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "basic/numbers.hpp"
#include "data/data_file.hpp"
#include "screens/design/shown_design.hpp"
#include "screens/design/upper_panel.hpp"
#include "state/game.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "screens/design/design_orders.hpp"

namespace astrel {
namespace {

// Components of the test data set, by ID.
enum : Integer {
  // The values run on from 1 and have to match the IDs in ComponentRows row for row, so a
  // component added in the middle must be added at the same place in both. IDs from 11 on belong
  // to MoreBeams.
  kSteel = 1,      // material: 100 % hit points, cost 100 %
  kComposite,      // material: 150 % hit points, 15 % defence, combat speed +1, cost 150 %
  kBeam,           // beam weapon, cost 5
  kColonyPod,      // colony, cost 10
  kPlating,        // armour, cost 8
  kComputer,       // computer: 2 more components, cost 10
  kFuelTanks,      // engine special: speed +1, range +2, range 150 %, combat +1, defence 5
  kIonEngine,      // engine: 1 unit, speed 3, range 10, combat 1, cost 5
  kFusionEngine,   // engine: 2 units, speed 4, range 16, combat 2, cost 12
  kBay,            // launch bay
};

// Beams 11..24, so that a hull can hold more kinds than the list has room for.
std::string MoreBeams() {
  std::string sql;
  for (int id = 11; id <= 24; ++id) {
    // Row 3 is kBeam, so the copies differ from it only in ID and name. They therefore have to be
    // added after ComponentRows has inserted that row.
    sql += testing::CopyRow("Component", 3, id, {{"Name", testing::SqlText("Beam " + std::to_string(id))}});
  }
  return sql;
}

std::string ComponentRows() {
  // The table is emptied first, so the IDs mean exactly what the enum says. What a Values column
  // stands for depends on the type: for an engine the first four are units, speed, range and
  // combat speed, while for the tanks they are added speed, added range, range percentage and
  // added combat speed, with the defence bonus fifth.
  return testing::DeleteRows("Component", testing::EveryRow()) +
         testing::InsertRows(
             "Component",
             "ID, Name, Plural, Type, Graphic, Cost, Values1, Values2, Values3, Values4, Values5, Values6, "
             "Values7, Values8, Values9, Values10, Desc1, Desc2, Desc3, Desc4, Desc5",
             {
                 "(1, 'Steel', 'Steels', 0, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(2, 'Composite', 'Composites', 0, 2, 150, 150, 15, 1, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(3, 'Beam', 'Beams', 1, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(4, 'Pod', 'Pods', 4, 4, 10, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(5, 'Plating', 'Platings', 5, 5, 8, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(6, 'Computer', 'Computers', 7, 6, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(7, 'Tanks', 'Tanks', 8, 7, 5, 1, 2, 150, 1, 5, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(8, 'Ion', 'Ions', 9, 8, 5, 1, 3, 10, 1, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(9, 'Fusion', 'Fusions', 9, 9, 12, 2, 4, 16, 2, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
                 "(10, 'Bay', 'Bays', 11, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.')",
             }) +
         MoreBeams();
}

// Each test writes its own data set, so tests may run side by side.
std::string FixtureDataDir() { return testing::DataFolder(ComponentRows()); }

// Gives the tests race 1 with design 1 selected and two hulls with round numbers, so that expected
// figures can be added up by hand. With steel and no components, a design on hull 1 has 50 hits,
// costs 40, and gets attack 3 + 1 = 4 and defence 5 + 2 = 7 from hull and race together.
class Designs : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<Game>();
    g->Hooks.DesignOnShow = DesignScreenSight;  // as the game fills it in
    DimensionArrays(*g);
    OpenDataFile(*g, FixtureDataDir());
    // The hull is filled in after the data file is opened, so these numbers stand whatever the
    // file holds. The combat speed of a hull counts against the engines: with 1 here, two engines
    // of combat speed 1 and 2 leave 2.
    ShipSize& hull = g->ShipSizes[1];
    hull.Name = "Scout";
    hull.Background = "scout   ";
    hull.HitPoints = 50;
    hull.EnginesReq = 2;
    hull.CombatSpeed = 1;
    hull.Cost = 40;
    hull.AttBonus = 3;
    hull.DefBonus = 5;
    // The second hull differs from the first only in its background, which lets the resizing test
    // see the change of hull while hits and base cost stay the same.
    g->ShipSizes[2] = hull;
    g->ShipSizes[2].Background = "cruiser";
    Race& terrans = g->Races[1];
    terrans.Name = "Terrans";
    // This is how many components the race can run in one design before a computer is needed; the
    // validation cases are counted against it.
    terrans.Components = 4;
    terrans.PrototypeCostFactor = 10.0f;
    terrans.AttackBonus = 1;
    terrans.DefenceBonus = 2;
    g->SelectedDesign = 1;
    g->DesignRace = 1;
  }

  // An active design in production on the scout hull, with steel and the
  // given rows of components.
  ShipDesign& PutDesign(int slot, std::vector<std::pair<int, std::vector<Integer>>> rows = {}) {
    ShipDesign& d = g->ShipDesigns[1][slot];
    // Clearing the slot first lets a test loop reuse it without parts or flags from the previous
    // case. The returned reference is to the live design of race 1, so later changes by a test act
    // on the game itself.
    d = ShipDesign{};
    d.Active = true;
    d.Name = "Design " + std::to_string(slot);
    d.Type = 2;
    d.Size = 1;
    d.Material = kSteel;
    // Rows are numbered from 1 and cells from 0. Each row gets four cells except row 5, the colony
    // row, which gets none, because a hull with colony cells would be invalid without a colony
    // module.
    for (int k = 1; k <= 10; ++k) d.Slots[k] = 4;
    d.Slots[5] = 0;
    for (auto& [row, cells] : rows) {
      for (std::size_t j = 0; j < cells.size(); ++j) d.SlotComponents[row][j] = cells[j];
    }
    return d;
  }

  // Returns the filled messages in order and skips empty entries, so the tests check the sequence
  // of complaints but not which entry each one sits in.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 10; ++i) {
      if (!g->ValidationMessages[i].empty()) out.push_back(g->ValidationMessages[i]);
    }
    return out;
  }

  std::unique_ptr<Game> g;
};

// None of the test components provides sensors, so this message turns up whenever a design is
// worked out in full. It is only a warning: designs carrying it are still expected to be valid.
const std::string kNoSensors = "This design has no sensors.";

TEST_F(Designs, FiguresFromHullMaterialEnginesAndSpecials) {
  struct Case {
    const char* what;
    Integer material;
    std::vector<Integer> engines;
    bool prototype;
    Integer speed, range, combat, hits, cost, defence;
  };
  // Cost is the hull's cost scaled by the material, plus the components at their own price. Steel
  // gives 40 + 5 + 12 = 57, while composite gives 60 + 17 = 77, not one and a half times 57. A
  // prototype multiplies the finished sum by the race's factor of 10, giving 570. Tanks add their
  // flat range before the percentage: (10 + 2) at 150 % is 18.
  const Case cases[] = {
      // Slowest engine sets speed and range; combat speed less the hull's.
      {"two engines", kSteel, {kIonEngine, kFusionEngine}, false, 3, 10, 2, 50, 57, 7},
      // The tanks add half of the range reached so far: 12 + 6.
      {"with tanks", kSteel, {kIonEngine, kFusionEngine, kFuelTanks}, false, 4, 18, 3, 50, 62, 12},
      // Four engines of combat speed 1 give 3, held to twice the best engine.
      {"combat cap", kSteel, {kIonEngine, kIonEngine, kIonEngine, kIonEngine}, false, 3, 10, 2, 50, 60, 7},
      {"composite", kComposite, {kIonEngine, kFusionEngine}, false, 3, 10, 3, 75, 77, 22},
      {"prototype", kSteel, {kIonEngine, kFusionEngine}, true, 3, 10, 2, 50, 570, 7},
  };
  for (const Case& c : cases) {
    ShipDesign& d = PutDesign(3, {{1, c.engines}});
    d.Material = c.material;
    d.Prototype = c.prototype;
    RefreshDesignFigures(*g, 1, 3);
    const Ship& s = g->Ships[0];
    EXPECT_EQ(s.Speed, c.speed) << c.what;
    EXPECT_EQ(s.Range, c.range) << c.what;
    EXPECT_EQ(s.CombatSpeed, c.combat) << c.what;
    EXPECT_EQ(s.Hits, c.hits) << c.what;
    EXPECT_EQ(s.MaxHits, c.hits) << c.what;
    EXPECT_EQ(s.Cost, c.cost) << c.what;
    EXPECT_EQ(s.DefenceBonus, c.defence) << c.what;
    EXPECT_EQ(s.AttackBonus, 4) << c.what;
    EXPECT_EQ(s.Design, 3);
    EXPECT_EQ(s.Owner, 1);
    EXPECT_EQ(s.FiguresKey, 3);
    EXPECT_EQ(s.Name.Trimmed(), "Design 3");
    EXPECT_TRUE(d.Valid) << c.what;
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoSensors}) << c.what;
  }
}

// Checks both which complaints appear and their fixed order: engines, combat movement, sensors,
// colony module, processing power. Missing engines are counted in units, so one fusion engine
// meets a need of 2 where a single ion engine leaves 1 to find.
TEST_F(Designs, ValidationMessagesInTheirOrder) {
  struct Case {
    const char* what;
    Integer hullType, colonySlots, components;
    std::vector<std::pair<int, std::vector<Integer>>> rows;
    std::vector<std::string> messages;
    bool valid;
  };
  const std::string engines2 = "This design requires at least 2 more engines";
  const std::string engines1 = "This design requires at least 1 more engines";
  const std::string still = "This design will not move during combat";
  const std::string colony = "This design has to have at least one colony module.";
  const std::string power = "This design needs more processing power to run.";
  // In the armour case two ion engines, one beam and the bay use up the limit of 4, and the two
  // platings add nothing. Two engines with three beams make 5 and fail; the computer raises the
  // limit to 6, and the same five parts pass.
  const Case cases[] = {
      {"everything wrong", 2, 1, 0, {{2, {kBeam}}}, {engines2, still, kNoSensors, colony, power}, false},
      {"hull of type 1 needs no combat movement", 1, 0, 4, {}, {engines2, kNoSensors}, false},
      {"one engine short", 1, 0, 4, {{1, {kIonEngine}}}, {engines1, kNoSensors}, false},
      {"colony module in place", 2, 1, 4, {{1, {kFusionEngine}}, {5, {kColonyPod}}}, {kNoSensors}, true},
      {"colony module outside the colony row", 2, 1, 4, {{1, {kFusionEngine}}, {6, {kColonyPod}}},
       {kNoSensors, colony}, false},
      // Armour needs no processing: ion + 2 beams + bay = 4 of 4.
      {"armour runs free", 2, 0, 4, {{1, {kIonEngine, kIonEngine}}, {2, {kBeam}}, {6, {kBay}}, {8, {kPlating, kPlating}}},
       {kNoSensors}, true},
      {"one too many", 2, 0, 4, {{1, {kIonEngine, kIonEngine}}, {2, {kBeam, kBeam, kBeam}}}, {kNoSensors, power},
       false},
      {"a computer runs two more", 2, 0, 4,
       {{1, {kIonEngine, kIonEngine}}, {2, {kBeam, kBeam, kBeam}}, {4, {kComputer}}}, {kNoSensors}, true},
  };
  for (const Case& c : cases) {
    ShipDesign& d = PutDesign(2, c.rows);
    // Hull type and colony cells are set after PutDesign, which would otherwise reset them. A hull
    // with no colony cells is never asked for a colony module.
    d.Type = c.hullType;
    d.Slots[5] = c.colonySlots;
    g->Races[1].Components = c.components;
    RefreshDesignFigures(*g, 1, 2);
    EXPECT_EQ(Messages(), c.messages) << c.what;
    EXPECT_EQ(d.Valid, c.valid) << c.what;
  }
}

// ComputeDesignFigures skips its work when Ships[0] already holds the figures of the design asked
// for, so an edit to the design stays invisible until RefreshDesignFigures forces a new
// calculation. The beam's cost of 5 shows this: 57 stays 57 until the refresh makes it 62.
TEST_F(Designs, FiguresAreKeptUntilRefreshedAndCellsPastTheRowDoNotCount) {
  ShipDesign& d = PutDesign(1, {{1, {kIonEngine, kFusionEngine}}});
  ComputeDesignFigures(*g, 1, 1);
  EXPECT_EQ(g->Ships[0].Cost, 57);
  d.SlotComponents[2][0] = kBeam;
  ComputeDesignFigures(*g, 1, 1);  // same design: nothing is worked out again
  EXPECT_EQ(g->Ships[0].Cost, 57);
  RefreshDesignFigures(*g, 1, 1);
  EXPECT_EQ(g->Ships[0].Cost, 62);
  d.Slots[2] = 0;  // the beam now lies beyond the row
  // Cell 3 is within the row's four cells, so this ID is really looked at. It has to count as
  // nothing, and the cost falls back to 57 because the beam in row 2 is no longer counted either.
  d.SlotComponents[1][3] = 999;  // and a cell names no component at all
  RefreshDesignFigures(*g, 1, 1);
  EXPECT_EQ(g->Ships[0].Cost, 57);
  // Out-of-range designs leave the figures alone.
  ComputeDesignFigures(*g, 5, 1);
  ComputeDesignFigures(*g, 1, 13);
  ComputeDesignFigures(*g, -1, -1);
  EXPECT_EQ(g->Ships[0].FiguresKey, 1);
}

TEST_F(Designs, EnemyDesignsShowOnlyTheirHull) {
  ShipDesign& enemy = g->ShipDesigns[2][1];
  // PutDesign can only write to race 1, so the design is built there, copied to race 2 and then
  // removed from race 1.
  enemy = PutDesign(1, {{1, {kIonEngine}}});
  g->ShipDesigns[1][1] = ShipDesign{};
  g->Races[2].Name = "Cretans";
  // A marker no engine here could produce. If it survives the refresh, the part of the calculation
  // that looks at the components was skipped.
  g->Ships[0].Speed = 77;
  g->CurrentScreen = 5;  // the enemy-designs tab, pointer on the Cretan design
  g->DesignScreen.Mode = 2;
  g->DesignScreen.HotDesign = 1;
  g->DesignScreen.HotDesignRace = 2;
  RefreshDesignFigures(*g, 2, 1);
  EXPECT_EQ(g->Ships[0].Hits, 50);
  EXPECT_EQ(g->Ships[0].Speed, 77);  // the component part is not worked out
  EXPECT_FALSE(enemy.Valid);
  EXPECT_TRUE(g->ValidationMessages[1].empty());

  // The hull template of an enemy hovered in the list.
  g->ShipTemplates[2][1].Name = "Raider";
  g->ShipTemplates[2][1].Size = 1;
  // A negative hovered design stands for a hull template, here template 1 of race 2. Its figures
  // are named after race and template together and carry a negative key, so they cannot be
  // mistaken for those of a real design. Speed is now cleared to 0, unlike the hovered design
  // above, which left the old value standing.
  g->DesignScreen.HotDesign = -1;
  g->DesignScreen.HotDesignRace = 2;
  RefreshDesignFigures(*g, 2, 1);
  EXPECT_EQ(g->Ships[0].Name.Trimmed(), "Cretans Raider");
  EXPECT_EQ(g->Ships[0].FiguresKey, -13);
  EXPECT_EQ(g->Ships[0].Speed, 0);
  EXPECT_EQ(g->Ships[0].Hits, 50);
  // A ship's figures worked out meanwhile come from its own design.
  g->DesignScreen.Mode = 0;
  RefreshDesignFigures(*g, 2, 2);
  EXPECT_EQ(g->Ships[0].Design, 2);
  EXPECT_NE(g->Ships[0].Name.Trimmed(), "Cretans Raider");
}

// The calculation is cut short only when everything matches: screen 5, mode 2, and the hovered
// design and race being the ones asked for, with that race not the player's. A single difference,
// such as another row hovered, must bring the full figures, since turn processing relies on them
// even while this tab is open.
TEST_F(Designs, OnlyTheEnemyDesignOnShowIsWorkedOutInPart) {
  struct Case {
    const char* what;
    Integer screen, mode, hotDesign, hotRace;
    int race;
    bool partial;
  };
  const Case cases[] = {
      {"hovered on the enemy tab", 5, 2, 1, 2, 2, true},
      {"the turn run from the enemy tab", 5, 2, 0, 0, 2, false},
      {"another row hovered", 5, 2, 2, 2, 2, false},
      {"another race hovered", 5, 2, 1, 3, 2, false},
      {"the designs tab", 5, 0, 1, 2, 2, false},
      {"planet screen showing only its grid", 2, 2, 1, 2, 2, false},
      {"the player's own design", 5, 2, 1, 1, 1, false},
  };
  // Race 2 needs processing power of its own; otherwise a full calculation would find its design
  // invalid, and Valid could no longer tell the full cases from the partial one.
  g->Races[2].Components = 4;
  for (const Case& c : cases) {
    ShipDesign& d = g->ShipDesigns[c.race][1];
    d = PutDesign(1, {{1, {kIonEngine, kIonEngine}}});
    // For race 1 the design just built is the one under test, so only the copies made for another
    // race have their source removed.
    if (c.race != 1) g->ShipDesigns[1][1] = ShipDesign{};
    g->CurrentScreen = c.screen;
    g->DesignScreen.Mode = c.mode;
    g->DesignScreen.HotDesign = c.hotDesign;
    g->DesignScreen.HotDesignRace = c.hotRace;
    g->Ships[0].Speed = 77;
    g->ValidationMessages[1] = "left over";
    RefreshDesignFigures(*g, c.race, 1);
    EXPECT_EQ(g->Ships[0].Hits, 50) << c.what;
    EXPECT_EQ(g->Ships[0].Speed, c.partial ? 77 : 3) << c.what;
    EXPECT_EQ(g->ValidationMessages[1], c.partial ? "left over" : kNoSensors) << c.what;
    EXPECT_EQ(d.Valid, !c.partial) << c.what;
  }
}

// Entry 0 holds the number of entries in column 2; from entry 1 on, column 1 is the component and
// column 2 how many there are. The name is the plural from two upwards and the singular for one,
// hence Ions but Fusion.
TEST_F(Designs, ComponentSummaryGroupsByKindInKindOrder) {
  PutDesign(1, {{1, {kIonEngine, kFusionEngine, kIonEngine}}, {2, {kBeam}}, {8, {kPlating}}});
  // Unlike cost and validity, the summary does not stop at the row's cell count, so this beam in
  // cell 6 of a four-cell row brings the total to 2.
  g->ShipDesigns[1][1].SlotComponents[2][6] = kBeam;  // beyond the row's cells: listed too
  EXPECT_EQ(BuildShownDesignSummary(*g), 1);  // the selected design of race 1
  const std::vector<std::tuple<Integer, Integer, std::string>> expected = {
      {kBeam, 2, "Beams"}, {kPlating, 1, "Plating"}, {kIonEngine, 2, "Ions"}, {kFusionEngine, 1, "Fusion"}};
  ASSERT_EQ(g->ComponentSummary[0][2], 4);
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(g->ComponentSummary[e][1], std::get<0>(expected[e - 1])) << e;
    EXPECT_EQ(g->ComponentSummary[e][2], std::get<1>(expected[e - 1])) << e;
    EXPECT_EQ(g->ComponentSummaryNames[e], std::get<2>(expected[e - 1])) << e;
  }
  // Ship 0 yields an empty list, and the entries of the previous summary must be wiped as well,
  // not just the count.
  BuildComponentSummary(*g, 1, 0);
  EXPECT_EQ(g->ComponentSummary[0][2], 0);
  EXPECT_EQ(g->ComponentSummary[1][1], 0);
  EXPECT_EQ(g->ComponentSummaryNames[1], "");
}

// Fills more kinds than the list can hold. Order goes by component type before ID, which is why
// beam 24 comes ahead of the pod with ID 4. The steel placed in a cell does not appear among the
// entries, and the ion engines from rows 3 and 4 share the last one with a count of 2.
TEST_F(Designs, ComponentSummaryOfAShipAndOfAFullList) {
  ShipDesign& d = g->ShipDesigns[3][4];
  d.Active = true;
  for (int k = 1; k <= 4; ++k) d.Slots[k] = 20;
  d.SlotComponents[1][0] = kBeam;
  for (int j = 1; j <= 12; ++j) d.SlotComponents[1][j] = static_cast<Integer>(10 + j);  // beams 11..22
  d.SlotComponents[2][0] = 23;
  d.SlotComponents[2][1] = 24;
  const Integer others[] = {kColonyPod, kPlating, kComputer, kFuelTanks, kIonEngine, kFusionEngine, kBay, kSteel};
  for (int j = 0; j < 8; ++j) d.SlotComponents[3][j] = others[j];
  d.SlotComponents[4][0] = kIonEngine;
  // Only the design number is taken from the ship here; the race is passed separately, so the ship
  // needs no owner for this test.
  g->Ships[7].Design = 4;
  BuildComponentSummary(*g, 3, 7);
  // Fifteen beams, pod, plating, computer, tanks and the ion engines fill the
  // twenty entries; the fusion drive and the bay find no room.
  ASSERT_EQ(g->ComponentSummary[0][2], 20);
  EXPECT_EQ(g->ComponentSummary[1][1], kBeam);
  EXPECT_EQ(g->ComponentSummary[15][1], 24);
  EXPECT_EQ(g->ComponentSummary[19][1], kFuelTanks);
  EXPECT_EQ(g->ComponentSummary[20][1], kIonEngine);
  EXPECT_EQ(g->ComponentSummary[20][2], 2);
  EXPECT_EQ(g->ComponentSummaryNames[20], "Ions");
  BuildComponentSummary(*g, 3, 2001);  // no such ship
  EXPECT_EQ(g->ComponentSummary[0][2], 0);
}

// The type is read from the current component record, which the test sets by hand instead of
// looking a component up. In the accept strings the first character is row 1, so an engine, type
// 9, fits row 1 alone. Rows 0 and 11 must refuse every type.
TEST_F(Designs, SlotRowNamesAndWhatTheyAccept) {
  const std::pair<int, const char*> names[] = {
      {0, "Unknown 0"}, {1, "Engines"}, {3, "Specials"}, {8, "Armour"}, {9, "Point Defence"},
      {10, "Heavy Weapons"}, {11, ""}, {-1, ""}};
  for (auto [row, name] : names) EXPECT_EQ(SlotRowName(*g, row), name) << row;

  // Component type -> rows 1..10 that take it.
  const std::pair<int, const char*> accepts[] = {
      {0, "----------"}, {1, "-x----x-xx"}, {2, "-x----x-xx"}, {3, "-x----x--x"}, {4, "----x-----"},
      {5, "-------x--"}, {6, "-------x--"}, {7, "---x------"}, {8, "x---------"}, {9, "x---------"},
      {10, "-x----x--x"}, {11, "-----x----"}, {12, "-----x----"}, {13, "----------"}};
  for (auto [type, rows] : accepts) {
    g->ComponentRow.Type = static_cast<Integer>(type);
    for (int row = 1; row <= 10; ++row) {
      EXPECT_EQ(SlotRowAccepts(*g, row), rows[row - 1] == 'x') << "type " << type << " row " << row;
    }
    EXPECT_FALSE(SlotRowAccepts(*g, 0));
    EXPECT_FALSE(SlotRowAccepts(*g, 11));
  }
  g->ComponentRow.Type = 9;
  EXPECT_EQ(ComponentTypeName(*g), "Engine");
  g->ComponentRow.Type = 13;
  EXPECT_EQ(ComponentTypeName(*g), "Unknown");
  // Sub-types 0..15 that hold an engine, then a weapon special.
  const char* engine = "x----------xx---";
  const char* special = "x-x---x---------";
  g->ComponentRow.Type = 9;
  for (int s = 0; s < 16; ++s) EXPECT_EQ(ComponentInSubType(*g, s), engine[s] == 'x') << s;
  g->ComponentRow.Type = 10;
  for (int s = 0; s < 16; ++s) EXPECT_EQ(ComponentInSubType(*g, s), special[s] == 'x') << s;
  EXPECT_FALSE(ComponentInSubType(*g, 16));
}


// ---- Edits of the player's designs ----------------------------------------

TEST_F(Designs, DropIntoARowFillsTheFirstEmptyCell) {
  // The gap at cell 1 must be filled before the free cell at the end. The design is made a
  // prototype because one in production refuses changes. Three beams on the hull cost 40 + 15 =
  // 55, times 10 for the prototype.
  ShipDesign& d = PutDesign(1, {{2, {kBeam, 0, kBeam}}});
  d.Prototype = true;
  g->DesignScreen.DraggedComponent = kBeam;
  DropDraggedComponent(*g, kHotSlotCell, 2);
  EXPECT_EQ(d.SlotComponents[2][1], kBeam);
  EXPECT_EQ(d.SlotComponents[2][3], 0);
  EXPECT_EQ(g->DesignScreen.DraggedComponent, 0);
  EXPECT_EQ(g->OpenWindow, 0);
  EXPECT_EQ(g->Ships[0].Cost, CInt(55 * 10.0));  // the figures follow at once

  g->DesignScreen.DraggedComponent = kComposite;
  DropDraggedComponent(*g, kHotMaterialBox, 0);
  EXPECT_EQ(d.Material, kComposite);
  EXPECT_EQ(g->Ships[0].Hits, 75);
  EXPECT_EQ(g->DesignScreen.DraggedComponent, 0);
}

// The cases also fix which refusal wins. Production is reported even when the drop would otherwise
// fit, and a row number that does not exist counts as a wrong type. Row 10 accepts beams, so with
// no cells it gets as far as the complaint about space.
TEST_F(Designs, RefusedDropsTellWhyAndLeaveTheDesign) {
  struct Case {
    const char* what;
    bool prototype;
    Integer component;
    int target, row;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"in production", false, kBeam, kHotSlotCell, 2, "This design is in production and can not", "be changed"},
      {"in production, material", false, kSteel, kHotMaterialBox, 0, "This design is in production and can not",
       "be changed"},
      {"beam among the specials", true, kBeam, kHotSlotCell, 3, "This component type is not allowed",
       "in this type of slot."},
      {"no such row", true, kBeam, kHotSlotCell, 11, "This component type is not allowed", "in this type of slot."},
      {"full row", true, kBeam, kHotSlotCell, 7, "There is no more space in this slot", ""},
      {"row the hull lacks", true, kBeam, kHotSlotCell, 10, "There is no more space in this slot", ""},
      {"not a material", true, kPlating, kHotMaterialBox, 0, "Only Materials can be used in the", "material box"},
  };
  for (const Case& c : cases) {
    ShipDesign& d = PutDesign(1, {{7, {kBeam, kBeam, kBeam, kBeam}}});
    d.Slots[10] = 0;
    d.Prototype = c.prototype;
    const ShipDesign before = d;
    // The previous case leaves its message window open, which would hide a refusal that failed to
    // open one.
    g->OpenWindow = 0;
    g->DesignScreen.DraggedComponent = c.component;
    DropDraggedComponent(*g, c.target, c.row);
    EXPECT_EQ(g->OpenWindow, kWindowMessage) << c.what;
    EXPECT_EQ(g->MessageLine1, c.line1) << c.what;
    EXPECT_EQ(g->MessageLine2, c.line2) << c.what;
    EXPECT_EQ(d.SlotComponents, before.SlotComponents) << c.what;
    EXPECT_EQ(d.Material, before.Material) << c.what;
  }
}

// Only one component is taken even though the row holds two beams, and the cells behind it move
// down one place: 12, beam, 13. The order of the rest must survive, and rows 0 and 11 must be
// harmless to ask for.
TEST_F(Designs, PickingUpTakesTheFirstMatchAndClosesTheGap) {
  ShipDesign& d = PutDesign(1, {{2, {kBeam, 12, kBeam, 13}}});
  d.Prototype = true;
  g->DesignScreen.DraggedComponent = kBeam;
  PickUpComponent(*g, g->SelectedDesign, g->DesignScreen.DraggedComponent, 2);
  const std::vector<Integer> row(d.SlotComponents[2].begin(), d.SlotComponents[2].begin() + 5);
  EXPECT_EQ(row, (std::vector<Integer>{12, kBeam, 13, 0, 0}));
  EXPECT_EQ(g->Ships[0].FiguresKey, 1);
  PickUpComponent(*g, g->SelectedDesign, g->DesignScreen.DraggedComponent, 11);  // no such row: nothing happens
  PickUpComponent(*g, g->SelectedDesign, g->DesignScreen.DraggedComponent, 0);
}

// PackSlotRows works on one row of one of the player's designs, so race 2 keeps its gap until
// PackAllDesigns runs over all races. These designs have no cells set, which shows that packing
// goes by the stored cells and not by the row's size.
TEST_F(Designs, PackingMovesGapsToTheEndOfEveryRow) {
  // Every race's designs at the end of turn; only the player's for one slot.
  for (int r = 1; r <= 4; ++r) {
    ShipDesign& d = g->ShipDesigns[r][12];
    d.SlotComponents[6] = {};
    d.SlotComponents[6][0] = 0;
    d.SlotComponents[6][1] = kBay;
    d.SlotComponents[6][3] = kBeam;
    // Moving the last cell down must leave an empty cell behind it. Without that, the plating
    // would appear twice, which the loop over cells 3 to 19 would catch.
    d.SlotComponents[6][19] = kPlating;  // a row full to its last cell
  }
  PackSlotRows(*g, 12, 6);
  EXPECT_EQ(g->ShipDesigns[1][12].SlotComponents[6][0], kBay);
  EXPECT_EQ(g->ShipDesigns[2][12].SlotComponents[6][0], 0);
  PackAllDesigns(*g);
  for (int r = 1; r <= 4; ++r) {
    const auto& cells = g->ShipDesigns[r][12].SlotComponents[6];
    EXPECT_EQ(cells[0], kBay) << r;
    EXPECT_EQ(cells[1], kBeam) << r;
    EXPECT_EQ(cells[2], kPlating) << r;
    for (int j = 3; j < 20; ++j) EXPECT_EQ(cells[j], 0) << r << " " << j;  // nothing doubled
  }
  PackSlotRows(*g, 13, 1);  // beyond the design slots
  PackSlotRows(*g, 1, 11);
}

// With slots 1 and 2 taken, the new design goes to slot 3, which is also the return value. Hull,
// name and cell counts come across either way, while the parts come only with a copy. Material
// goes back to 1 and service count and obsolete flag are cleared in both cases, whatever the
// source had.
TEST_F(Designs, NewDesignTakesTheHullOfTheSourceAndCopyKeepsTheParts) {
  ShipDesign& source = PutDesign(2, {{1, {kIonEngine, kFusionEngine}}});
  source.Material = kComposite;
  source.InService = 3;
  source.Obsolete = true;
  source.Valid = true;
  PutDesign(1);
  for (bool copy : {false, true}) {
    g->ShipDesigns[1][3] = ShipDesign{};
    EXPECT_EQ(CreatePlayerDesign(*g, copy, 2), 3);
    const ShipDesign& d = g->ShipDesigns[1][3];
    EXPECT_EQ(g->DesignScreen.HotDesign, 3);
    EXPECT_TRUE(d.Active);
    EXPECT_TRUE(d.Prototype);
    EXPECT_FALSE(d.Obsolete);
    EXPECT_EQ(d.InService, 0);
    EXPECT_EQ(d.Material, 1);
    EXPECT_EQ(d.Name, source.Name);
    EXPECT_EQ(d.Slots, source.Slots);
    EXPECT_EQ(d.SlotComponents[1][1], copy ? kFusionEngine : 0);
  }
  // With no source named, the first design is the source.
  g->ShipDesigns[1][3] = ShipDesign{};
  EXPECT_EQ(CreatePlayerDesign(*g, true, 0), 3);
  EXPECT_EQ(g->ShipDesigns[1][3].Name, g->ShipDesigns[1][1].Name);
}

TEST_F(Designs, NoNewDesignWhenEverySlotIsInUse) {
  for (int s = 1; s <= 12; ++s) PutDesign(s);
  g->SelectedDesign = 5;
  // The failure result 0 is also a valid index into the array, so slot 0 is compared before and
  // after to make sure nothing was written there.
  const ShipDesign slotZero = g->ShipDesigns[1][0];
  EXPECT_EQ(CreatePlayerDesign(*g, true, 5), 0);
  EXPECT_EQ(g->OpenWindow, kWindowMessage);
  EXPECT_FALSE(g->MessageLine1.empty());
  EXPECT_EQ(g->DesignScreen.HotDesign, 5);  // the selection stays where it was
  EXPECT_FALSE(g->ShipDesigns[1][0].Active);
  EXPECT_EQ(g->ShipDesigns[1][0].Name, slotZero.Name);
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(g->ShipDesigns[1][s].Name.Trimmed(), "Design " + std::to_string(s));
}

// Removing design 3 moves 4 to 3 and 5 to 4, so anything that refers to a design by number has to
// be renumbered in the same step: the ship goes from 5 to 4 and the shipyard order from 4 to 3.
// Otherwise they would point to a different design or an empty slot. The selection returns to
// design 1.
TEST_F(Designs, DeletingCompactsTheListAndShipsFollowTheirDesigns) {
  for (int s = 1; s <= 5; ++s) PutDesign(s);
  g->ShipDesigns[2][2].Active = true;  // another race: a gap below it closes too
  Ship& ship = g->Ships[9];
  ship.InUse = true;
  ship.Owner = 1;
  ship.Design = 5;
  g->ShipyardQueue.resize(2);
  g->ShipyardQueue[1] = ShipyardOrder{true, 1, 40, 1, 4, 0};
  g->SelectedDesign = 3;
  DeleteSelectedDesign(*g);
  EXPECT_EQ(g->SelectedDesign, 1);
  EXPECT_EQ(g->DesignScreen.HotDesign, 1);
  const char* names[] = {"Design 1", "Design 2", "Design 4", "Design 5"};
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(g->ShipDesigns[1][s].Name.Trimmed(), names[s - 1]) << s;
  EXPECT_FALSE(g->ShipDesigns[1][5].Active);
  EXPECT_EQ(ship.Design, 4);
  EXPECT_EQ(g->ShipyardQueue[1].Design, 3);
  EXPECT_TRUE(g->ShipDesigns[2][1].Active);
  EXPECT_FALSE(g->ShipDesigns[2][2].Active);
}

TEST_F(Designs, ObsoleteAndResizing) {
  ShipDesign& d = PutDesign(1, {{2, {kBeam, kBeam, kBeam, kBeam}}});
  d.Prototype = true;
  MakeDesignObsolete(*g, g->SelectedDesign);
  EXPECT_TRUE(d.Obsolete);

  // The template sits at index 4 but has size 2, so the new layout must be found by size and not
  // by position. Name, cell counts and drawing positions come from the template, the background
  // from the hull itself.
  ShipDesign& cruiser = g->ShipTemplates[1][4];
  cruiser.Name = "Cruiser";
  cruiser.Size = 2;
  cruiser.Slots[2] = 2;
  cruiser.SlotX[2] = 120;
  cruiser.SlotLineType[2] = 3;
  SetDesignSize(*g, g->SelectedDesign, 2);
  EXPECT_EQ(d.Size, 2);
  EXPECT_EQ(d.BackGround.Trimmed(), "cruiser");
  EXPECT_EQ(d.Name.Trimmed(), "Cruiser");
  EXPECT_EQ(d.Slots[2], 2);
  EXPECT_EQ(d.Slots[1], 0);
  EXPECT_EQ(d.SlotX[2], 120);
  EXPECT_EQ(d.SlotLineType[2], 3);
  EXPECT_EQ(d.SlotComponents[2][3], kBeam);  // kept, though no longer counted
  // Row 2 now has two cells, so only two of the four stored beams are paid for: (40 + 10) x 10 =
  // 500.
  EXPECT_EQ(g->Ships[0].Cost, CInt((40 + 10) * 10.0));
  SetDesignSize(*g, g->SelectedDesign, 9);  // no such size: the design stays
  EXPECT_EQ(d.Size, 2);
}

}  // namespace
}  // namespace astrel
