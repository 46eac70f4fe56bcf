// A save read back into a fresh game is the game that was saved: the new
// game, a long game, and the state random play leaves on every screen.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "../bench/stress_game.hpp"
#include "replay/replay.hpp"
#include "save/data_set_identity.hpp"
#include "save/dump_text.hpp"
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

// The save's file is written straight from the game; read back it must be
// the very value of the save as a JSON tree, kind of number and all.
void ExpectTextIsTheSave(const Game& g) {
  const nlohmann::json tree = SaveToJson(g);
  const nlohmann::json text = nlohmann::json::parse(SaveToText(g, DataSetIdentity(g)));
  const std::string a = text.dump(), b = tree.dump();
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  EXPECT_EQ(a, b) << "from " << a.substr(at > 40 ? at - 40 : 0, 120) << "\n  vs " << b.substr(at > 40 ? at - 40 : 0, 120);
}

TEST(SaveText, IsTheSavesValueForNewPlayedAndCrowdedGames) {
  auto g = StartShippedGame();
  ExpectTextIsTheSave(*g);
  for (int turn = 0; turn < 12; ++turn) EndOfTurn(*g);
  ExpectTextIsTheSave(*g);
  ExpectTextIsTheSave(*stress::StressGame());
}

TEST(SaveText, HoldsEveryCharacterOfTheGamesTextsAndAwkwardFractions) {
  auto g = StartShippedGame();
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  g->InputText = every;
  g->Planets[1].Name = every.substr(0, 25);
  g->Planets[2].Name = "\"\\/\b\f\n\r\t\x7f";
  g->Ships[1].Name = every.substr(230);
  g->CombatScreen.MoverX = 0.1;
  g->CombatScreen.MoverY = -0.0;
  g->CombatScreen.MoverAngle = 1e-300;
  g->CombatScreen.MoverSpeed = 1.7976931348623157e308;
  g->PlanetBuildings[1].Progress = 0.1f;
  g->PlanetBuildings[2].Progress = 3.4028235e38f;
  g->PlanetBuildings[3].Progress = 1e-45f;
  ExpectTextIsTheSave(*g);
  // And the game reads it back as it was.
  auto fresh = testing::FreshGameLike(*g);
  LoadFromJson(nlohmann::json::parse(SaveToText(*g, DataSetIdentity(*g))), *fresh);
  ExpectSameState(*g, *fresh);
}

TEST(SaveText, AFractionWithNoNumberIsWrittenAsTheTreeWritesIt) {
  auto g = StartShippedGame();
  g->CombatScreen.MoverX = std::numeric_limits<double>::quiet_NaN();
  g->CombatScreen.MoverY = std::numeric_limits<double>::infinity();
  const nlohmann::json text = nlohmann::json::parse(DumpGameText(*g));
  EXPECT_EQ(text.dump(), nlohmann::json::parse(DumpGame(*g).dump()).dump());
}

// A save of the first format had each screen's state among the game's own
// fields: the same game written that way reads back as it was.
TEST(SaveRoundTrip, TheFirstFormatWithTheScreensStateAtTheTopReadsBackAsItWas) {
  auto g = StartShippedGame();
  ShowCombatScreen(*g);
  for (int frame = 0; frame < 40; ++frame) OnTick(*g);
  ASSERT_GT(g->CombatScreen.ParticleCount, 1);
  const nlohmann::json save = testing::AsOlderFormat(*g, 1);
  auto fresh = testing::FreshGameLike(*g);
  LoadFromJson(save, *fresh);
  ExpectSameState(*g, *fresh);
}

// The second format kept the planet screen's and the star map's state
// among the game's fields, the planet screen's mode in ScreenMode: a game
// on either screen written that way reads back as it was, its mode in the
// planet screen's own.
TEST(SaveRoundTrip, TheSecondFormatWithThePlanetScreensStateAtTheTopReadsBackAsItWas) {
  for (int screen : {kPlanetScreen, kStarMapScreen}) {
    auto g = StartShippedGame();
    ShowScreen(*g, screen);
    g->PlanetScreen.Mode = screen == kPlanetScreen ? 3 : 0;
    g->PlanetScreen.SelectedCell = 48;
    g->PlanetScreen.ChoiceList = {2, 5, 9};
    g->StarMapScreen.HitList[0] = 4;
    g->StarMapScreen.HitCount = 1;
    const nlohmann::json save = testing::AsOlderFormat(*g, 2);
    ASSERT_FALSE(save.contains("PlanetScreen"));
    auto fresh = testing::FreshGameLike(*g);
    LoadFromJson(save, *fresh);
    ExpectSameState(*g, *fresh);
    EXPECT_EQ(fresh->PlanetScreen.Mode, screen == kPlanetScreen ? 3 : 0) << screen;
  }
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
