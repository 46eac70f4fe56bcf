// Long games: the turn counter's last year ends the calendar, and a game
// played to it keeps every population, treasury and index in range.
#include <gtest/gtest.h>

#include <cmath>

#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "turn/end_of_turn.hpp"
#include "windows/message_window.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void ExpectInRange(const Game& g) {
  for (int p = 1; p <= g.PlanetCount; ++p) {
    EXPECT_GE(g.Planets[p].Population[0], 0) << "planet " << p;
    EXPECT_LE(g.Planets[p].Population[0], g.Planets[p].MaxPopulation[0] + 1) << "planet " << p;
    EXPECT_GE(g.Planets[p].ResearchOutput[0], 0) << "planet " << p;
    EXPECT_GE(g.Planets[p].ProductionStock[0], 0) << "planet " << p;
    EXPECT_GE(g.Planets[p].ShipyardOutput[0], 0) << "planet " << p;
    EXPECT_GE(g.Planets[p].Pollution[0], 0) << "planet " << p;
  }
  for (int r = 1; r <= kMaxRaces; ++r) EXPECT_TRUE(std::isfinite(g.Races[r].Treasury)) << "race " << r;
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse) continue;
    EXPECT_GE(fleet.Position, 0);
    EXPECT_LE(fleet.Position, g.PlanetCount);
    EXPECT_GE(fleet.PosX, 0);
    EXPECT_GE(fleet.PosY, 0);
  }
}

TEST(LastTurn, TheCalendarEndsAtTheCountersLastValueAndSaysSo) {
  auto game = testing::NewShippedGameRecords();
  Game& g = *game;
  g.Turn = 32765;
  EndOfTurn(g);
  EndOfTurn(g);
  EXPECT_EQ(g.Turn, 32767);
  EXPECT_TRUE(IsLastTurn(g));
  EXPECT_EQ(g.OpenWindow, 0);
  const bool fleetsBefore = g.Fleets[1].InUse;
  for (int press = 0; press < 3; ++press) {
    ShowOutcome(g, EndOfTurn(g));  // as the END OF TURN button tells it
    EXPECT_EQ(g.Turn, 32767) << "the year does not wrap";
    EXPECT_EQ(g.OpenWindow, kWindowMessage);
    EXPECT_EQ(g.MessageLine1, "The calendar ends this year:");
    EXPECT_EQ(g.MessageLine2, "no further turn can follow.");
  }
  EXPECT_EQ(g.Fleets[1].InUse, fleetsBefore) << "the player's fleet stays on the map";
}

// The whole calendar, and a few presses past its end. Slow in the sanitizer
// build, where the same game is played for a tenth of the way.
TEST(LongGame, EveryTurnOfTheCalendarPlaysSoundly) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kTurns = 2000;
#else
  constexpr int kTurns = 32770;
#endif
  auto game = testing::NewShippedGameRecords();
  Game& g = *game;
  for (int turn = 1; turn <= kTurns; ++turn) {
    EndOfTurn(g);
    if (turn % 4096 == 0) ExpectInRange(g);
  }
  ExpectInRange(g);
  EXPECT_EQ(g.Turn, std::min(kTurns + 1, 32767));
  EXPECT_TRUE(g.Fleets[1].InUse);
}

}  // namespace
}  // namespace astrel
