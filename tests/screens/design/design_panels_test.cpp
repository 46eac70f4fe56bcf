// The lines of the component panel and of the figures panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_file.hpp"
#include "data/data_source.hpp"
#include "screens/design/component_panel.hpp"
#include "screens/design/ship_figures_panel.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"

namespace astrel {
namespace {

// Six rows, one for each kind of component, with the ids used by the test of the lines below. The
// last five columns are the description texts; a zero in a bonus column makes its line disappear,
// as with the warp speed of component 2.
std::string Components() {
  return "INSERT OR REPLACE INTO Component VALUES\n"
         "(1, 'Alloy', 'Alloys', 0, 1, 150, 120, 10, -1, 0, 0, 0, 0, 0, 0, 0, 'Light.', '', '.', 'Strong.', '.'),\n"
         "(2, 'Slow Tanks', 'Slow Tanks', 8, 2, 5, 0, 3, 0, -1, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.'),\n"
         "(3, 'Quick Tanks', 'Quick Tanks', 8, 3, 5, 1, 0, 150, 2, 5, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.'),\n"
         "(4, 'Rocket', 'Rockets', 3, 4, 12, 0, 2, 6, 1, 8, 3, 60, 4, 6, 0, '.', '.', '.', '.', '.'),\n"
         "(5, 'Plate', 'Plates', 5, 5, 8, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.'),\n"
         "(6, 'Director', 'Directors', 10, 6, 10, 3, 1, 0, 2, 0, 0, 0, 0, 0, 0, '.', '.', '.', '.', '.');\n";
}

class Panels : public ::testing::Test {
 protected:
  // The arrays must be dimensioned before a test indexes races, ships or designs, and the data
  // file must be open before its component rows can be counted.
  void SetUp() override {
    g = std::make_unique<Game>();
    DimensionArrays(*g);
    // Read without the opening's range checks, which refuse the negative
    // values that show how the panel writes a number below 1.
    g->Data = std::make_shared<DataFile>(testing::DataFolder(Components()) + "/Astrel2.db");
    g->ComponentCount = static_cast<Integer>(g->Data->RowCount(data::TableId::Component));
  }
  std::unique_ptr<Game> g;
};

using Lines = std::vector<PanelLine>;

TEST_F(Panels, EachComponentKindListsItsOwnLines) {
  struct Case {
    int id;
    Lines lines;
  };
  // Component 4 shows how columns join: its 2, 6 and 1 become " 2d6+1", then 8, 3, 60, 4 and 6
  // give range, reload, accuracy, ammo and missile speed. Component 1 shows scaling: 150 is
  // written as 1.5x and 120 as 1.2x. The leading blanks are part of the expected text.
  const Case cases[] = {
      {1, {{"Type", "Hull Material"}, {"Cost", " 1.5x Base"}, {"Hull Modifier", " 1.2x Base"},
           {"Defence Bonus", "+10%"}, {"Combat Speed", "-1"}}},
      {2, {{"Type", "Engine Special"}, {"Cost", "5"}, {"Warp Distance", "+3"}, {"Combat Speed", "-1"}}},
      {3, {{"Type", "Engine Special"}, {"Cost", "5"}, {"Warp Speed", "+1"}, {"Warp Distance", " 150%"},
           {"Combat Speed", "+2"}, {"Defense Bonus", "+5%"}}},
      {4, {{"Type", "Missile Weapon"}, {"Cost", "12"}, {"Range", " 8"}, {"Damage", " 2d6+1"}, {"Reload", " 3"},
           {"Accuracy", " 60"}, {"Ammo", " 4"}, {"Missile Speed", " 6"}}},
      {5, {{"Type", "Armour"}, {"Cost", "8"}, {"Additonal Hitpoints", " 20"}}},
      {6, {{"Type", "Weapon Special"}, {"Cost", "10"}, {"Firing Rate", " 1"}, {"Damage Bonus", " 2"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComponentLines(*g, c.id), c.lines) << c.id;
  // An id without a component gives an empty list, not the lines of some other row.
  EXPECT_TRUE(ComponentLines(*g, 99).empty());
}

TEST_F(Panels, ADescriptionSkipsItsFullStopLinesAndKeepsItsBlankOnes) {
  // The five texts of component 1 are 'Light.', '', '.', 'Strong.' and '.'. Just those that are a
  // lone full stop drop out, so the blank one keeps its place between the two sentences.
  EXPECT_EQ(ComponentDescription(*g, 1), (std::vector<std::string>{"Light.", "", "Strong."}));
  EXPECT_TRUE(ComponentDescription(*g, 2).empty());
}

TEST_F(Panels, TheFiguresOfAShipSeenShowWhatIsKnown) {
  // At a rate of 1 the cost of 250 gives an upkeep of 25, the second number of the first line.
  g->Races[1].ShipUpkeepRate = 1.0f;
  Ship& s = g->Ships[0];
  s.SeenTurn[1] = 1;
  s.Cost = 250;
  s.CompsUsed = 3;
  s.CompsAllowed = 4;
  s.Hits = 80;
  s.MaxHits = 100;
  s.Speed = 2;
  s.Range = 12;
  // A negative combat speed is shown as 0, not as -2.
  s.CombatSpeed = -2;
  s.DefenceBonus = 5;
  const Lines expected{{"Build Cost", " 250 /  25"}, {"Comps", "3/4"}, {"Hull", " 80 / 100"}, {"Speed", "2LYs"},
                       {"Range", "12LYs"},           {"Combat Speed", "0"}, {"Defence Bonus", "5%"}};
  EXPECT_EQ(FigureLines(*g, 0), expected);
  // A real ship names its class first; one never seen shows nothing more.
  g->Ships[7] = s;
  // Owner and design together pick the class name, here design 1 of race 2.
  g->Ships[7].Owner = 2;
  g->Ships[7].Design = 1;
  g->ShipDesigns[2][1].Name = "Crusher";
  EXPECT_EQ(FigureLines(*g, 7).front(), (PanelLine{"Class", "Crusher"}));
  // Race 1 is the viewer: clearing its entry alone empties the list, though all the figures are
  // still in the ship.
  g->Ships[7].SeenTurn[1] = 0;
  EXPECT_TRUE(FigureLines(*g, 7).empty());
}

TEST_F(Panels, NoUpkeepRateMeansShipsCostNothingToKeep) {
  // The line stays when the rate is zero; just its second number falls to 0.
  g->Races[1].ShipUpkeepRate = 0.0f;
  g->Ships[0].SeenTurn[1] = 1;
  g->Ships[0].Cost = 40;
  EXPECT_EQ(FigureLines(*g, 0).front(), (PanelLine{"Build Cost", " 40 /  0"}));
}

}  // namespace
}  // namespace astrel
