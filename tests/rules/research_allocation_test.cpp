/*
 * Checks how setting one research field moves the others. A table of cases gives the five
 * percentages before and after one call of SetResearchAllocation, and two further tests look at
 * totals that are not 100, the last by running the turn's research on such a race. Race counts its
 * fields from 1, so the helpers translate to and from plain arrays that count from 0.
 */
#include "rules/research_allocation.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>

#include "rules/research.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using Five = std::array<int, 5>;

// Leaving out the locks means that no field is locked. In the cases a shorter list does the same
// for the fields it does not name, so {false, true} locks field 2 alone.
Race RaceWith(const Five& allocation, const std::array<bool, 5>& locked = {}) {
  Race race;
  for (int k = 1; k <= kResearchFields; ++k) {
    race.ResearchAllocation[k] = static_cast<Integer>(allocation[k - 1]);
    race.ResearchLocked[k] = locked[k - 1];
  }
  return race;
}

Five AllocationOf(const Race& race) {
  Five five{};
  for (int k = 1; k <= kResearchFields; ++k) five[k - 1] = race.ResearchAllocation[k];
  return five;
}

// Field and value are the call's arguments, with field counted from 1, while before, locked and
// after list field 1 first.
struct Case {
  const char* what;
  Five before;
  std::array<bool, 5> locked;
  int field, value;
  Five after;
};

// Halves round to the even number, hence 12.5 to 12 but 3.5 to 4. In the leftover case, 100 - 5 -
// 40 = 55 goes to three fields: 18 each makes 54, and the last point goes to field 3, the first
// one free to take it.
TEST(ResearchAllocation, OneFieldSetTheOthersShareTheRest) {
  const Case cases[] = {
      {"the others share 40", {20, 20, 20, 20, 20}, {}, 1, 60, {60, 10, 10, 10, 10}},
      {"12.5 rounds to 12, the first fields get the two left", {20, 20, 20, 20, 20}, {}, 1, 50, {50, 13, 13, 12, 12}},
      {"3.5 rounds up to 4: a total of 102 stays", {20, 20, 20, 20, 20}, {}, 1, 86, {86, 4, 4, 4, 4}},
      {"a locked field keeps its 30", {70, 30, 0, 0, 0}, {false, true}, 1, 40, {40, 30, 10, 10, 10}},
      {"a field set in the middle", {20, 20, 20, 20, 20}, {}, 3, 0, {25, 25, 0, 25, 25}},
      {"all of it", {20, 20, 20, 20, 20}, {}, 5, 100, {0, 0, 0, 0, 100}},
      {"more than there is gives what the unlocked fields hold", {20, 20, 20, 20, 20}, {true, true}, 3, 90,
       {20, 20, 60, 0, 0}},
      {"beyond 100 counts as 100", {20, 20, 20, 20, 20}, {}, 2, 250, {0, 100, 0, 0, 0}},
      {"below 0 counts as 0", {20, 20, 20, 20, 20}, {}, 2, -30, {25, 0, 25, 25, 25}},
      {"the leftover skips the field set and locked fields", {10, 40, 10, 20, 20}, {false, true}, 1, 5,
       {5, 40, 19, 18, 18}},
      {"every other field locked: the slider keeps its value", {20, 20, 20, 20, 20}, {false, true, true, true, true},
       1, 60, {20, 20, 20, 20, 20}},
      {"every other field locked, set lower", {20, 20, 20, 20, 20}, {false, true, true, true, true}, 1, 5,
       {20, 20, 20, 20, 20}},
      {"a locked field itself never moves", {20, 20, 20, 20, 20}, {false, false, true}, 3, 80, {20, 20, 20, 20, 20}},
      {"no such field", {20, 20, 20, 20, 20}, {}, 6, 80, {20, 20, 20, 20, 20}},
      {"no such field either", {20, 20, 20, 20, 20}, {}, 0, 80, {20, 20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    Race race = RaceWith(c.before, c.locked);
    SetResearchAllocation(race, c.field, c.value);
    EXPECT_EQ(AllocationOf(race), c.after) << c.what;
    // The locks are the player's setting and must come through the call unchanged.
    for (int k = 1; k <= kResearchFields; ++k) EXPECT_EQ(race.ResearchLocked[k], c.locked[k - 1]) << c.what;
  }
}

// With 0 set and 20 locked, 80 is left for three fields: 26 each and two points over, which go to
// fields 2 and 3.
TEST(ResearchAllocation, ATotalBelowAHundredIsFilledUpAgain) {
  // Allocations that add up to 60 (a locked field holding little): the
  // others are raised a point at a time until the five make 100.
  Race race = RaceWith({10, 10, 10, 10, 20}, {false, false, false, false, true});
  SetResearchAllocation(race, 1, 0);
  const Five after = AllocationOf(race);
  EXPECT_EQ(after, (Five{0, 27, 27, 26, 20}));
  EXPECT_EQ(std::accumulate(after.begin(), after.end(), 0), 100);
}

TEST(ResearchAllocation, TheTurnSharesPointsSoundlyWhenTheTotalIsAbove100) {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  Race& race = g->Races[1];
  for (int k = 1; k <= kResearchFields; ++k) {
    race.TechLevel[k] = 1;
    race.ResearchAllocation[k] = 20;
  }
  // Leaves 86, 4, 4, 4, 4, a total of 102, so code that spends the points must not count on
  // exactly 100.
  SetResearchAllocation(race, 1, 86);
  race.ResearchTotal = 1000;
  AdvanceResearch(*g);
  // Every field gets its own percentage of the points: 102 % of them in all.
  const Long expected[] = {0, 860, 40, 40, 40, 40};
  for (int k = 1; k <= kResearchFields; ++k) EXPECT_EQ(race.ResearchStock[k], expected[k]) << k;
}

}  // namespace
}  // namespace astrel
