#include "turn/end_of_turn.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/fleet_orders.hpp"
#include "rules/journal.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

// The records of the shipped new game, with no screen to re-enter.
class EndOfTurnOnShippedGame : public ::testing::Test {
 protected:
  void SetUp() override { game = testing::NewShippedGameRecords(); }
  std::unique_ptr<Game> game;
};

TEST_F(EndOfTurnOnShippedGame, ShowsElevenStepsWithAPauseAfterEach) {
  Game& g = *game;
  std::vector<int> turnAtPresent;
  std::vector<int> waits;
  // Noting Turn at every Present reveals when the year changes: a 1 followed by ten 2s. Both hooks
  // refer to local vectors, so this game must not be played on after the test body.
  g.Machine.Present = [&] { turnAtPresent.push_back(g.Turn); };
  g.Machine.Wait = [&](int ms) { waits.push_back(ms); };
  EndOfTurn(g);
  EXPECT_EQ(g.Turn, 2);
  // An assertion, because front() on an empty vector is undefined.
  ASSERT_EQ(turnAtPresent.size(), 11u);
  EXPECT_EQ(turnAtPresent.front(), 1) << "the first step is shown before the year changes";
  for (std::size_t i = 1; i < turnAtPresent.size(); ++i) EXPECT_EQ(turnAtPresent[i], 2) << "step " << i + 1;
  EXPECT_EQ(waits, std::vector<int>(11, 100));
}

TEST_F(EndOfTurnOnShippedGame, CretanShipMovesOnlyInTheYearTwentyOneTen) {
  Game& g = *game;
  for (int turn = 2; turn <= 12; ++turn) {
    EndOfTurn(g);
    ASSERT_EQ(g.Turn, turn);
    EXPECT_EQ(g.Ships[16].Planet, turn >= 10 ? 2 : 4) << "Turn " << turn;
  }
}

TEST_F(EndOfTurnOnShippedGame, ShipSixteenStaysPutWhenItIsNotTheCretansShip) {
  Game& g = *game;
  g.Ships[16].Owner = 1;
  // From Turn 9 the next call makes Turn 10, the very year in which the ship would move, so the
  // changed owner is the only thing left to hold it.
  g.Turn = 9;
  EndOfTurn(g);
  EXPECT_EQ(g.Turn, 10);
  EXPECT_EQ(g.Ships[16].Planet, 4);
}

// Only the player's race starts at level 1; the others start at level 0,
// which costs nothing, so the first year lifts every field of races 2 to 4
// to level 1 and tells each of them so, field by field.
TEST_F(EndOfTurnOnShippedGame, FirstYearLiftsTheOtherRacesToLevelOne) {
  Game& g = *game;
  for (int r = 2; r <= kMaxRaces; ++r)
    for (int k = 1; k <= kResearchFields; ++k) ASSERT_EQ(g.Races[r].TechLevel[k], 0) << "race " << r;
  EndOfTurn(g);
  for (int r = 1; r <= kMaxRaces; ++r) {
    std::vector<std::string> fields;
    for (const JournalEntry& e : g.JournalEntries) {
      // Entries of the first year's end carry the new Turn, 2.
      if (e.Turn != 2 || e.Race != r || e.Kind != kJournalTechLevel) continue;
      EXPECT_EQ(e.Text[2], " 1") << "race " << r;
      fields.push_back(e.Text[1]);
    }
    if (r == 1) {
      EXPECT_TRUE(fields.empty()) << "the player's first level costs 1000 points";
      continue;
    }
    // Comparing the whole list checks the order too, and that no field is reported twice. Numbers
    // in journal texts have a leading space.
    EXPECT_EQ(fields, (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5"})) << "race " << r;
    for (int k = 1; k <= kResearchFields; ++k) EXPECT_EQ(g.Races[r].TechLevel[k], 1) << "race " << r;
  }
}

TEST_F(EndOfTurnOnShippedGame, UnownedPlanetsBuildNothingAndEarnNothing) {
  Game& g = *game;
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(g);
  for (int p = 1; p <= g.PlanetCount; ++p) {
    const Planet& planet = g.Planets[p];
    // Ownership is read after the three years, so only planets still free at the end are checked.
    if (planet.Owner[0] != 0) continue;
    EXPECT_EQ(planet.Income[0], 0) << "planet " << p;
    EXPECT_EQ(planet.Construction[0], 0) << "planet " << p;
  }
}

// The turn's lookup of each planet's building slots holds only while its
// rules run: the re-entered screen and what the player orders next take
// slots again, and the rules they call must see every slot.
int reentriesWithLookup = 0;

TEST_F(EndOfTurnOnShippedGame, PlanetSlotLookupHoldsOnlyWhileTheRulesRun) {
  Game& g = *game;
  reentriesWithLookup = 0;
  g.Hooks.ReenterScreen = [](Game& game) { reentriesWithLookup += game.TurnIndex.Active ? 1 : 0; };
  EndOfTurn(g);
  EXPECT_EQ(reentriesWithLookup, 0);
  EXPECT_FALSE(g.TurnIndex.Active);
  const int p = g.PlanetBuildings[1].PlanetId;
  const std::span<const int> slots = SlotsMaybeOn(g, p);
  EXPECT_EQ(slots.size(), static_cast<std::size_t>(kMaxBuildingSlots));
}

// The star map's selection of a fleet that the year removes for want of
// ships is dropped; a fleet that still has ships stays selected.
TEST(EndOfTurnInTheGame, ForgetsTheSelectionOfAFleetItRemoves) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "an empty fleet" : "the scout's fleet");
    auto g = testing::StartShippedGame();
    int f = 1;
    if (empty) {
      ASSERT_TRUE(NewFleet(*g, 1, 1).Done);
      f = 2;
      ASSERT_TRUE(g->Fleets[f].InUse);
    }
    g->MapFleet = static_cast<Integer>(f);
    EndOfTurn(*g);
    EXPECT_EQ(g->Fleets[f].InUse, !empty);
    EXPECT_EQ(g->MapFleet, empty ? 0 : f);
  }
}

}  // namespace
}  // namespace astrel
