/*
 * Runs a turn of research on small hand-built games and checks how points become stock, stock
 * becomes levels and a level gain completes projects. The tests set race and project fields, call
 * AdvanceResearch or RebuildResearchLists, and read the results back from the same Game. Inputs
 * must therefore be in place before the call. Several tests put points straight into
 * ResearchStock, so a level can be reached without any ResearchTotal.
 */
#include "rules/research.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "rules/journal.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kPhysics = 1, kChemistry = 2, kBiology = 3, kConstruction = 4;

// Unlock tables are sized by hand, rows by race number and columns by building or component
// number. Building 5 and component 7 of the project tests fit in; 900 lies outside both.
std::unique_ptr<Game> NewGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  // Must not be 0: a journal entry carries the turn it was written in, and EntriesInUse takes turn
  // 0 for an empty slot.
  g->Turn = 2;
  g->BuildingAvailable.assign(5, std::vector<bool>(20, false));
  g->ComponentAvailable.assign(5, std::vector<bool>(30, false));
  for (int r = 1; r <= kMaxRaces; ++r) {
    for (int k = 1; k <= kResearchFields; ++k) {
      g->Races[r].TechLevel[k] = 1;
      g->Races[r].ResearchAllocation[k] = 20;
    }
  }
  return g;
}

int EntriesInUse(const Game& g) {
  int n = 0;
  for (const auto& e : g.JournalEntries) n += e.Turn != 0;
  return n;
}

TEST(Research, LevelCostIsTheSquareOfTheStepsInThousands) {
  // The cost is (level - 1) squared times 1000, so level 4 takes 3 * 3 * 1000 = 9000 and the
  // starting level is free.
  const std::pair<int, Long> cases[] = {{1, 0}, {2, 1000}, {3, 4000}, {4, 9000}, {11, 100000}};
  for (auto [level, cost] : cases) EXPECT_EQ(TechLevelCost(level), cost) << level;
}

TEST(Research, PointsAreSharedByAllocationWithBonusesRoundedHalfToEven) {
  struct Case {
    float total;
    Integer allocation;
    float bonus;
    Long gained;
  };
  // Share and bonus are rounded separately. For 20 points at 25 percent the share is 5 and its
  // bonus of 2.5 becomes 2, giving 7; rounding the sum 7.5 once would give 8.
  const Case cases[] = {
      {121, 20, 0, 24},     // 24.2
      {121, 20, 50, 36},    // 24 + 12
      {120.5f, 20, 0, 24},  // the points themselves round to 120
      {10, 25, 0, 2},       // 2.5 rounds down to even
      {14, 25, 0, 4},       // 3.5 rounds up to even
      {20, 25, 50, 7},      // 5 + 2.5, the bonus rounded to 2
      {12, 25, 50, 5},      // 3 + 1.5, the bonus rounded to 2
      {100, 0, 50, 0},
  };
  for (const Case& c : cases) {
    auto g = NewGame();
    Race& race = g->Races[3];
    race.ResearchTotal = c.total;
    race.ResearchAllocation[kBiology] = c.allocation;
    race.ResearchBonus[kBiology] = c.bonus;
    AdvanceResearch(*g);
    EXPECT_EQ(race.ResearchStock[kBiology], c.gained) << c.total << " " << c.allocation << " " << c.bonus;
    EXPECT_EQ(race.TechLevel[kBiology], 1);
  }
}

TEST(Research, AFieldClimbsOneLevelATurnAndKeepsTheSurplus) {
  struct Case {
    Integer level;
    Long stock;
    Integer levelAfter;
    Long stockAfter;
  };
  // From level 1, a stock of 6000 pays 1000 and leaves 5000. That would also cover the 4000 for
  // level 3, but the second step waits for another turn. At level 3, 8999 misses the price by one
  // and nothing is taken.
  const Case cases[] = {
      {1, 999, 1, 999}, {1, 1000, 2, 0}, {1, 1500, 2, 500}, {1, 6000, 2, 5000}, {2, 4000, 3, 0}, {3, 8999, 3, 8999},
  };
  for (const Case& c : cases) {
    auto g = NewGame();
    g->Races[1].TechLevel[kConstruction] = c.level;
    g->Races[1].ResearchStock[kConstruction] = c.stock;
    AdvanceResearch(*g);
    EXPECT_EQ(g->Races[1].TechLevel[kConstruction], c.levelAfter) << c.stock;
    EXPECT_EQ(g->Races[1].ResearchStock[kConstruction], c.stockAfter) << c.stock;
  }
}

TEST(Research, LevelGainIsJournalledWithFieldAndLevelAsNumberTexts) {
  auto g = NewGame();
  g->Races[2].ResearchStock[kConstruction] = 1200;
  AdvanceResearch(*g);
  ASSERT_EQ(EntriesInUse(*g), 1);
  const JournalEntry& e = g->JournalEntries[0];
  EXPECT_EQ(e.Turn, 2);
  EXPECT_EQ(e.Race, 2);
  EXPECT_EQ(e.Kind, kJournalTechLevel);
  // The leading blank is part of the stored text, so a comparison with a bare number would fail.
  EXPECT_EQ(e.Text[1], " 4");
  EXPECT_EQ(e.Text[2], " 2");
}

// Project 4 needs Physics 3 and Biology 2, which races 1 and 2 already have while the others stand
// at Physics 1. No race has stock for a level yet, so a test chooses the moment of completion by
// handing some out.
class ProjectCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    g = NewGame();
    ResearchProject& p = g->ResearchProjects[4];
    p.Name = "Ion Drive";
    p.Level[kPhysics] = 3;
    p.Level[kBiology] = 2;
    p.Component = 7;
    p.Building = 5;
    for (int r = 1; r <= kMaxRaces; ++r) p.Available[r] = true;
    for (int r = 1; r <= 2; ++r) {
      g->Races[r].TechLevel[kPhysics] = 3;
      g->Races[r].TechLevel[kBiology] = 4;
    }
  }
  std::unique_ptr<Game> g;
};

TEST_F(ProjectCompletion, MetRequirementsWaitForATurnWithALevelGain) {
  AdvanceResearch(*g);
  EXPECT_FALSE(g->ResearchProjects[4].Discovered[1]);
  EXPECT_EQ(EntriesInUse(*g), 0);

  // Chemistry is not among the project's needs; the 1000 buys level 2 and so merely sets off the
  // check.
  g->Races[1].ResearchStock[kChemistry] = 1000;
  AdvanceResearch(*g);
  EXPECT_TRUE(g->ResearchProjects[4].Discovered[1]);
  EXPECT_TRUE(g->ComponentAvailable[1][7]);
  EXPECT_TRUE(g->BuildingAvailable[1][5]);
  ASSERT_EQ(EntriesInUse(*g), 3);  // race 1's level, race 1's project, race 2's project
  EXPECT_EQ(g->JournalEntries[1].Race, 1);
  EXPECT_EQ(g->JournalEntries[1].Kind, kJournalProject);
  EXPECT_EQ(g->JournalEntries[1].Text[1], "Ion Drive");
  // A level gained by an earlier race lets the later ones complete theirs too.
  EXPECT_TRUE(g->ResearchProjects[4].Discovered[2]);
  EXPECT_EQ(g->JournalEntries[2].Race, 2);
  EXPECT_FALSE(g->ResearchProjects[4].Discovered[3]);  // Physics 1 is not enough

  // Completed once only.
  g->Races[1].ResearchStock[kChemistry] = 4000;
  AdvanceResearch(*g);
  EXPECT_EQ(EntriesInUse(*g), 4);
}

TEST_F(ProjectCompletion, UnavailableProjectsAndUnknownUnlocksAreSkipped) {
  g->ResearchProjects[4].Available[1] = false;
  // Copied while race 1 is barred, then opened to it, so the two projects differ in availability
  // and unlocks alone.
  g->ResearchProjects[5] = g->ResearchProjects[4];
  g->ResearchProjects[5].Available[1] = true;
  g->ResearchProjects[5].Component = 900;  // no such component in this game
  g->ResearchProjects[5].Building = 900;
  g->Races[1].ResearchStock[kChemistry] = 1000;
  AdvanceResearch(*g);
  EXPECT_FALSE(g->ResearchProjects[4].Discovered[1]);
  EXPECT_TRUE(g->ResearchProjects[5].Discovered[1]);
  EXPECT_FALSE(g->ComponentAvailable[1][7]);
}

TEST(ResearchLists, ShowUpcomingProjectsByDistanceInColourOrder) {
  auto g = NewGame();
  g->Races[1].TechLevel[kPhysics] = 2;
  struct Project {
    const char* name;
    Integer physics, chemistry;
    bool discovered;
  };
  const Project projects[] = {
      {"White One", 4, 0, false},    // 1
      {"Yellow", 5, 2, false},       // 2: listed through Chemistry
      {"Green", 3, 0, false},        // 3
      {"White Two", 4, 0, false},    // 4
      {"Too Far", 5, 0, false},      // 5: three levels up and nothing nearer
      {"Reached", 2, 0, false},      // 6: at the player's level
      {"Known", 3, 0, true},         // 7
  };
  for (int i = 0; i < 7; ++i) {
    ResearchProject& p = g->ResearchProjects[i + 1];
    p.Name = projects[i].name;
    p.Level[kPhysics] = projects[i].physics;
    p.Level[kChemistry] = projects[i].chemistry;
    p.Discovered[1] = projects[i].discovered;
  }
  g->ResearchListColour[kBiology][1] = 12;  // left over from an earlier turn
  RebuildResearchLists(*g);

  // Pairs of project and colour, nearest first and by project number among equals. With Physics at
  // 2, Green is one level off (10), both Whites are two off (15) and Yellow is three off (14).
  // Yellow earns its row because its Chemistry need is one level away; Too Far has the same
  // Physics need but no nearer field.
  const std::pair<Integer, Integer> physics[] = {{3, 10}, {1, 15}, {4, 15}, {2, 14}};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(g->ResearchListProject[kPhysics][j], physics[j - 1].first) << j;
    EXPECT_EQ(g->ResearchListColour[kPhysics][j], physics[j - 1].second) << j;
  }
  for (int j = 5; j <= 10; ++j) EXPECT_EQ(g->ResearchListColour[kPhysics][j], 0) << j;
  EXPECT_EQ(g->ResearchListName[kPhysics][1], "Green" + std::string(20, ' '));
  EXPECT_EQ(g->ResearchListProject[kChemistry][1], 2);
  EXPECT_EQ(g->ResearchListColour[kChemistry][1], 10);
  EXPECT_EQ(g->ResearchListColour[kChemistry][2], 0);
  EXPECT_EQ(g->ResearchListColour[kBiology][1], 0);
  EXPECT_FALSE(g->ResearchProjects[5].Listed);
  // Listed is set for a project whose needs are already reached, although it takes no row in the
  // physics list.
  EXPECT_TRUE(g->ResearchProjects[6].Listed);
  EXPECT_FALSE(g->ResearchProjects[7].Listed);
}

TEST(Research, ProgressIsTheStockInPercentOfTheNextLevel) {
  struct Case {
    Integer level;
    Long stock;
    Integer percent;
  };
  // Halves go to the even number: at level 1, 15 of 1000 is 1.5 percent and gives 2, and 25 is 2.5
  // and gives 2 as well. 999 shows 100 although the level is not yet paid for.
  const Case cases[] = {
      {1, 0, 0}, {1, 5, 0}, {1, 15, 2}, {1, 25, 2}, {1, 999, 100}, {2, 2000, 50}, {1, -40, -4},
      {0, 500, 0},  // a level that costs nothing shows no progress rather than dividing by it
  };
  for (const Case& c : cases) {
    Race race;
    race.TechLevel[kBiology] = c.level;
    race.ResearchStock[kBiology] = c.stock;
    EXPECT_EQ(ResearchProgressPercent(race, kBiology), c.percent) << c.level << " " << c.stock;
  }
  Race race;
  EXPECT_EQ(ResearchProgressPercent(race, 0), 0);
  EXPECT_EQ(ResearchProgressPercent(race, 6), 0);
}

}  // namespace
}  // namespace astrel
