// Thirty years of the shipped game with no orders given: after every end of
// turn the records must still hang together, and the things the opening
// sets in motion (the first building, the Cretan ship, research) happen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "data/loaders.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/records_in_range.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

constexpr int kTurnsPlayed = 30;

// Goes from cell to slot and back: the slot a cell names must hold that cell's planet and
// coordinates. As a slot has one PlanetId, GridX and GridY, two cells naming the same slot fail
// here too.
void ExpectGridsNameTheirBuildings(const Game& g) {
  for (int p = 1; p <= g.PlanetCount; ++p) {
    for (int x = 1; x <= kGridSize; ++x) {
      for (int y = 1; y <= kGridSize; ++y) {
        const int b = g.Planets[p].BuildingGrid[x][y];
        if (b <= 0) continue;
        // Must come before the slot is read, as b is the index. A failed ASSERT leaves only this
        // function; the test goes on to its next check.
        ASSERT_LE(b, kMaxBuildingSlots) << "planet " << p << " cell " << x << "," << y;
        const PlanetBuilding& slot = g.PlanetBuildings[b];
        EXPECT_TRUE(slot.InUse) << "planet " << p << " cell " << x << "," << y << " slot " << b;
        EXPECT_EQ(slot.PlanetId, p) << "slot " << b;
        EXPECT_EQ(slot.GridX, x) << "slot " << b;
        EXPECT_EQ(slot.GridY, y) << "slot " << b;
      }
    }
  }
}

void ExpectFleetCountsMatchShips(const Game& g) {
  // Indexed by fleet number, hence one element more than kMaxFleets. Ships with Fleet 0 gather in
  // element 0, which is compared with no fleet.
  std::array<int, kMaxFleets + 1> counted{};
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    ASSERT_GE(ship.Fleet, 0) << "ship " << s;
    ASSERT_LE(ship.Fleet, kMaxFleets) << "ship " << s;
    ++counted[ship.Fleet];
  }
  for (int f = 1; f <= kMaxFleets; ++f) {
    if (!g.Fleets[f].InUse) {
      EXPECT_EQ(counted[f], 0) << "ships left in the deleted fleet " << f;
      continue;
    }
    EXPECT_EQ(g.Fleets[f].NumShips, counted[f]) << "fleet " << f;
  }
}

// Entries stand newest first, with the free ones (Turn 0) together at the end. At Turn 10 the
// turns 10, 10, 8, 7, 0 pass; a 6 is too old, since 10 - 3 = 7, and an 11 fails because
// previousTurn starts at g.Turn.
void ExpectJournalTidy(const Game& g) {
  bool freeSeen = false;
  int previousTurn = g.Turn;
  for (int i = 0; i <= kMaxJournal; ++i) {
    const JournalEntry& e = g.JournalEntries[i];
    if (e.Turn == 0) {
      freeSeen = true;
      continue;
    }
    EXPECT_FALSE(freeSeen) << "entry " << i << " stands behind a free entry";
    EXPECT_LE(e.Turn, previousTurn) << "entry " << i << " is out of order";
    EXPECT_GE(e.Turn, g.Turn - 3) << "entry " << i << " should have been pruned";
    previousTurn = e.Turn;
  }
}

void ExpectIndicesInRange(const Game& g) {
  testing::ExpectFleetsAtPlanetsOfTheMap(g);
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    EXPECT_GE(ship.Planet, 0) << "ship " << s;
    EXPECT_LE(ship.Planet, g.PlanetCount) << "ship " << s;
    EXPECT_GE(ship.Design, 1) << "ship " << s;
    EXPECT_LE(ship.Design, kDesignSlots) << "ship " << s;
  }
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse) continue;
    EXPECT_GE(slot.PlanetId, 1) << "slot " << b;
    EXPECT_LE(slot.PlanetId, g.PlanetCount) << "slot " << b;
  }
  for (int p = 1; p <= g.PlanetCount; ++p) {
    EXPECT_GE(g.Planets[p].Construction[0], 0) << "planet " << p;
    EXPECT_LE(g.Planets[p].Construction[0], kMaxBuildingSlots) << "planet " << p;
  }
  ASSERT_FALSE(g.ShipyardQueue.empty());
  // Element 0 keeps the count of the elements behind it in Kind: with three orders Kind is 3 and
  // the size 4.
  EXPECT_EQ(g.ShipyardQueue[0].Kind + 1, static_cast<int>(g.ShipyardQueue.size()));
}

// Slot of the building under way on the home world's middle cell.
int FirstTaskSlot(const Game& g) { return g.Planets[1].BuildingGrid[7][7]; }

// Counts only entries dated with the current turn, so it has to be asked before the next end of
// turn. The text is compared for kind 0 alone, rebuilt from Text[1] and Text[2]; for another kind
// an entry of that race is enough.
bool JournalHolds(const Game& g, int race, int kind, const std::string& text) {
  for (const JournalEntry& e : g.JournalEntries) {
    if (e.Turn != g.Turn || e.Race != race || e.Kind != kind) continue;
    if (kind == 0 && e.Text[1] + " has finished building a " + e.Text[2] + "." == text) return true;
    if (kind != 0) return true;
  }
  return false;
}

TEST(ThirtyTurns, RecordsHangTogetherAndTheOpeningPlaysOut) {
  auto game = testing::StartShippedGame();
  Game& g = *game;
  ASSERT_GE(g.PlanetCount, 4);

  const int task = FirstTaskSlot(g);
  ASSERT_GT(task, 0);
  ASSERT_TRUE(g.PlanetBuildings[task].Building);
  LoadBuilding(g, g.PlanetBuildings[task].BuildingId);
  const std::string finished =
      g.Planets[1].Name.Trimmed() + " has finished building a " + g.BuildingRow.Name.Trimmed() + ".";

  int finishedInTurn = 0;
  int levelGainedInTurn = 0;
  for (int played = 1; played <= kTurnsPlayed; ++played) {
    std::array<Single, kMaxRaces + 1> treasuryBefore{};
    for (int r = 1; r <= kMaxRaces; ++r) treasuryBefore[r] = g.Races[r].Treasury;

    EndOfTurn(g);
    SCOPED_TRACE("after the end of turn that made Turn " + std::to_string(g.Turn));
    ASSERT_EQ(g.Turn, played + 1);

    ExpectGridsNameTheirBuildings(g);
    ExpectFleetCountsMatchShips(g);
    ExpectJournalTidy(g);
    ExpectIndicesInRange(g);
    for (int r = 1; r <= kMaxRaces; ++r) {
      const Race& race = g.Races[r];
      // Income and Upkeep are read after the turn, the treasury from before it. The tolerance
      // grows with the amount: an expected 999 allows 0.001.
      const double expected = double(treasuryBefore[r]) + race.Income - race.Upkeep;
      EXPECT_NEAR(race.Treasury, expected, 1e-6 * (1.0 + std::abs(expected))) << "race " << r;
    }

    // Ship 16 is at planet 4 up to Turn 9 and at planet 2 from Turn 10, which the ninth pass
    // makes.
    EXPECT_EQ(g.Ships[16].Planet, g.Turn >= 10 ? 2 : 4);

    // Zero stands for not yet, as Turn is at least 2 here. The journal is asked in the very pass
    // that first sees Building cleared, while the entry is still of the current turn.
    if (finishedInTurn == 0 && !g.PlanetBuildings[task].Building) {
      finishedInTurn = g.Turn;
      EXPECT_TRUE(g.PlanetBuildings[task].InUse);
      EXPECT_TRUE(JournalHolds(g, 1, 0, finished)) << finished;
    }
    if (levelGainedInTurn == 0 && JournalHolds(g, 1, 6, "")) levelGainedInTurn = g.Turn;
  }

  EXPECT_GT(finishedInTurn, 0) << "the home world's first building never stood";
  EXPECT_GT(levelGainedInTurn, 0) << "no research level was gained";
  int levels = 0;
  for (int k = 1; k <= kResearchFields; ++k) levels += g.Races[1].TechLevel[k];
  // Holds once the levels average more than one a field.
  EXPECT_GT(levels, kResearchFields);
}

}  // namespace
}  // namespace astrel
