#include "rules/journal.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/game.hpp"

namespace astrel {
namespace {

std::unique_ptr<Game> NewGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->Turn = 1;
  return g;
}

// The turn counter moves on and the journal is tidied, as at an end of turn.
void NextTurn(Game& g) {
  g.Turn += 1;
  TidyJournal(g);
}

int EntriesInUse(const Game& g) {
  int n = 0;
  for (const auto& e : g.JournalEntries) n += e.Turn != 0;
  return n;
}

TEST(Journal, EntryKeepsItsTextsAndTheTurnItWasWrittenIn) {
  auto g = NewGame();
  g->Turn = 7;
  AddJournalEntry(*g, 2, kJournalUpgraded, "Terra", "Farm", "Big Farm");
  const JournalEntry& e = g->JournalEntries[0];
  EXPECT_EQ(e.Turn, 7);
  EXPECT_EQ(e.Race, 2);
  EXPECT_EQ(e.Kind, kJournalUpgraded);
  EXPECT_EQ(e.Text[1], "Terra");
  EXPECT_EQ(e.Text[2], "Farm");
  EXPECT_EQ(e.Text[3], "Big Farm");
  for (int t = 4; t <= 11; ++t) EXPECT_EQ(e.Text[t], "");
}

TEST(Journal, EntryOfTurnTLastsUntilTheEndOfTurnThatSetsTurnToTPlus4) {
  auto g = NewGame();
  g->Turn = 5;
  AddJournalEntry(*g, 1, kJournalSurvey, "Vega");
  const int written = g->Turn;
  for (int later = 1; later <= 3; ++later) {
    NextTurn(*g);
    ASSERT_EQ(EntriesInUse(*g), 1) << "Turn " << g->Turn;
    EXPECT_EQ(g->JournalEntries[0].Turn, written);
  }
  NextTurn(*g);  // Turn is now written + 4
  EXPECT_EQ(g->Turn, written + 4);
  EXPECT_EQ(EntriesInUse(*g), 0);
}

TEST(Journal, TidyPutsNewestTurnFirstAndKeepsTheOrderWithinATurn) {
  auto g = NewGame();
  // Turn 3 writes a, b; turn 4 writes c, d; turn 5 writes e, f; tidy-ups in between.
  for (int turn = 3; turn <= 5; ++turn) {
    g->Turn = static_cast<Integer>(turn);
    TidyJournal(*g);
    const std::string first(1, static_cast<char>('a' + 2 * (turn - 3)));
    const std::string second(1, static_cast<char>('b' + 2 * (turn - 3)));
    AddJournalEntry(*g, 1, kJournalSurvey, first);
    AddJournalEntry(*g, 1, kJournalSurvey, second);
    TidyJournal(*g);
  }
  TidyJournal(*g);  // a further tidy-up changes nothing
  const char* expected[] = {"e", "f", "c", "d", "a", "b"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g->JournalEntries[i].Text[1], expected[i]) << i;
  for (int i = 6; i <= kMaxJournal; ++i) EXPECT_EQ(g->JournalEntries[i].Turn, 0) << i;
}

TEST(Journal, FreedEntriesBetweenUsedOnesMoveBehindThem) {
  auto g = NewGame();
  g->Turn = 10;
  // A table as the pruning leaves it: gaps where old entries were freed.
  const Integer turns[] = {0, 9, 0, 0, 10, 8, 0, 10};
  for (int i = 0; i < 8; ++i) {
    g->JournalEntries[i].Turn = turns[i];
    g->JournalEntries[i].Text[1] = std::to_string(i);
  }
  TidyJournal(*g);
  const char* expected[] = {"4", "7", "1", "5"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g->JournalEntries[i].Text[1], expected[i]) << i;
  EXPECT_EQ(EntriesInUse(*g), 4);
  for (int i = 4; i <= kMaxJournal; ++i) EXPECT_EQ(g->JournalEntries[i].Turn, 0);
}

TEST(Journal, FullJournalDropsTheEventAndKeepsEveryEntry) {
  auto g = NewGame();
  g->Turn = 2;
  for (int i = 0; i <= kMaxJournal; ++i) AddJournalEntry(*g, 1 + i % 4, kJournalSurvey, std::to_string(i));
  ASSERT_EQ(EntriesInUse(*g), kMaxJournal + 1);
  g->Turn = 3;
  AddJournalEntry(*g, 1, kJournalBuilt, "lost");
  for (int i = 0; i <= kMaxJournal; ++i) {
    EXPECT_EQ(g->JournalEntries[i].Turn, 2);
    EXPECT_EQ(g->JournalEntries[i].Text[1], std::to_string(i));
  }
  // Once tidied away, the freed entries take new events again.
  g->Turn = 6;
  TidyJournal(*g);
  AddJournalEntry(*g, 1, kJournalBuilt, "kept");
  EXPECT_EQ(g->JournalEntries[0].Text[1], "kept");
  EXPECT_EQ(EntriesInUse(*g), 1);
}

}  // namespace
}  // namespace astrel
