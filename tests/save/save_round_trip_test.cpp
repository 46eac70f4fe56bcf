// A save read back into a fresh game is the game that was saved: the new
// game, a long game, and the state random play leaves on every screen.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "replay/replay.hpp"
#include "save/save_fixture.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/screen_ids.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using testing::SavedAndLoaded;
using testing::StartShippedGame;

void ExpectSameState(const Game& a, const Game& b) {
  const nlohmann::json da = DumpGame(a), db = DumpGame(b);
  if (da == db) return;
  for (auto it = da.begin(); it != da.end(); ++it)
    EXPECT_EQ(it.value(), db.at(it.key())) << it.key();
}

TEST(SaveRoundTrip, TheNewGameReadsBackAsItWas) {
  auto g = StartShippedGame();
  ExpectSameState(*g, *SavedAndLoaded(*g));
}

TEST(SaveRoundTrip, ThirtyYearsOfTheShippedGameReadBackAsTheyWere) {
  auto g = StartShippedGame();
  for (int turn = 0; turn < 30; ++turn) EndOfTurn(*g);
  ASSERT_GT(g->Turn, 30);
  ExpectSameState(*g, *SavedAndLoaded(*g));
}

TEST(SaveRoundTrip, TheSaveHoldsItsFormatAndItsDataSet) {
  auto g = StartShippedGame();
  const nlohmann::json save = SaveToJson(*g);
  EXPECT_EQ(save.at("SaveFormat"), kSaveFormat);
  EXPECT_TRUE(save.at("DataSet").get<std::string>().starts_with("fnv1a64:"));
  // Otherwise the save is the dump, field for field.
  nlohmann::json body = save;
  body.erase("SaveFormat");
  body.erase("DataSet");
  EXPECT_EQ(body, DumpGame(*g));
}

// A save of the first format had each screen's state among the game's own
// fields: the same game written that way reads back as it was.
TEST(SaveRoundTrip, TheFirstFormatWithTheScreensStateAtTheTopReadsBackAsItWas) {
  auto g = StartShippedGame();
  ShowCombatScreen(*g);
  for (int frame = 0; frame < 40; ++frame) OnTick(*g);
  ASSERT_GT(g->CombatScreen.ParticleCount, 1);
  nlohmann::json save = SaveToJson(*g);
  for (const char* screen : {"CombatScreen", "ReportsScreen", "ResearchScreen"}) {
    for (auto& [name, value] : save.at(screen).items()) save[name] = value;
    save.erase(screen);
  }
  save["SaveFormat"] = 1;
  auto fresh = testing::FreshGameLike(*g);
  LoadFromJson(save, *fresh);
  ExpectSameState(*g, *fresh);
}

std::string RandomLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99), x(0, 639), y(0, 399), key(0, 127);
  const int k = kind(rng);
  const std::string at = std::to_string(x(rng)) + " " + std::to_string(y(rng));
  if (k < 35) return "move " + at;
  if (k < 60) return "down " + at + (k % 5 == 0 ? " 2" : "");
  if (k < 85) return "up " + at + (k % 5 == 0 ? " 2" : "");
  if (k < 90) return "key " + std::to_string(key(rng));
  if (k < 91) return "endturn";
  return "tick";
}

// Wherever random play leaves a screen (its lists, scrolls, drags, open
// windows), a save taken there reads back the same.
TEST(SaveRoundTrip, RandomPlayOnEveryScreenReadsBackAsItWas) {
  const std::string data = ASTREL_BINARY_DIR "/Data";
  for (int screen = kStarMapScreen; screen <= kCombatScreen; ++screen) {
    for (unsigned seed : {1u, 2u}) {
      Replay replay(data);
      Game& g = replay.GameState();
      std::mt19937 rng(seed * 100 + static_cast<unsigned>(screen));
      ShowScreen(g, screen);
      for (int n = 1; n <= 300; ++n) {
        const std::string line = RandomLine(rng);
        // F5 and F9 would save into the player's folder.
        if (line == "key 116" || line == "key 120") continue;
        replay.RunLine(line, n);
        if (n % 100 == 0) {
          SCOPED_TRACE("screen " + std::to_string(screen) + " seed " + std::to_string(seed) + " line " +
                       std::to_string(n));
          ExpectSameState(g, *SavedAndLoaded(g));
        }
      }
    }
  }
}

// Twenty years played on from a loaded save are the twenty years played on
// from the game that was saved.
TEST(SaveContinuing, TwentyTurnsAfterALoadEqualTwentyTurnsWithout) {
  auto g = StartShippedGame();
  for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);
  auto loaded = SavedAndLoaded(*g, true);
  for (int turn = 0; turn < 20; ++turn) {
    EndOfTurn(*g);
    EndOfTurn(*loaded);
  }
  ExpectSameState(*g, *loaded);
}

}  // namespace
}  // namespace astrel
