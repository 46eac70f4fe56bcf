// The effect lines of a building, as the right button shows them.
#include <gtest/gtest.h>

#include "screens/planet/building_effects.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Gives fill the building row of a fresh game, so each case sets only the figures it is about.
// Hull size 2 is named here because the ship limit line prints the name from ShipSizes. As fill is
// a plain function pointer, the lambdas passed in cannot capture anything.
std::vector<std::string> Lines(void (*fill)(BuildingRecord&)) {
  Game g;
  g.ShipSizes[2].Name = "Frigate";
  fill(g.BuildingRow);
  return BuildingEffectLines(g);
}

TEST(BuildingEffects, EachFigureGetsItsLine) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Lines([](BuildingRecord&) {}), L{});
  EXPECT_EQ(Lines([](BuildingRecord& b) {
              b.CanBuild = true;
              b.Cost = 350;
              b.Maintenance = 2;
              b.DefHits = 400;
              b.Power = 1;
              b.DefType = 1;
              b.DefSize = 20;
            }),
            (L{"Build Cost 350, Maint  2, HPs 400, Power 1", "Holds upto 20 Infantry."}));
  // Power above is a figure on the cost line, while PowerProd here has a line of its own. A
  // pollution of -3 is worded as a reduction by 3, without the sign.
  EXPECT_EQ(Lines([](BuildingRecord& b) {
              b.Gold = 8;
              b.GoldPer = 1.5f;
              b.ShipLimit = 2;
              b.Prod = 10;
              b.PowerProd = 5;
              b.Pop = 1000;
              b.BuildSlot = 4;
              b.Colony = 500;
              b.Pollution = -3;
            }),
            (L{"+ 8 gold, Multiples gold by  1.5.", "+ 10 Prod for ships upto Frigate.",
               "Generates 5 Power.", "+ 1000 Max Population.", "+ 4 Planet Size.",
               "Initial Population  500.", "Reduces Pollution by 3."}));
}

TEST(BuildingEffects, OneLineStandsForThreeEqualPopulationChanges) {
  // All three changes are -1, so the shared line replaces them, and it is the only line expected
  // even with Research at 20.
  const auto both = Lines([](BuildingRecord& b) {
    b.Research = 20;
    b.ResearchPop = -1;
    b.IntelligencePop = -1;
    b.ProdPop = -1;
  });
  EXPECT_EQ(both, std::vector<std::string>{"Changes PopPer for Int, Res and Prod by -1."});
  // Here the other two changes stay 0, so the research change joins the research line instead.
  const auto research = Lines([](BuildingRecord& b) {
    b.Research = 20;
    b.ResearchPop = -1;
    b.Intelligence = 3;
  });
  EXPECT_EQ(research, (std::vector<std::string>{"+ 20 Research, Changes PopPerRes by -1.", "+ 3 Intel."}));
}

TEST(BuildingEffects, AHullLimitPastTheTableNamesNoHull) {
  const auto lines = Lines([](BuildingRecord& b) { b.ShipLimit = 99; });
  EXPECT_EQ(lines, std::vector<std::string>{"+ 0 Prod for ships upto ."});
}

}  // namespace
}  // namespace astrel
