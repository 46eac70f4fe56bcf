// Saves spoilt at random: values beyond their ranges, values of the wrong
// kind, keys and elements taken away or added, the text cut short. Each is
// refused, or loaded and then played soundly on every screen; never a crash
// (the sanitizer build checks every access).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "replay/replay.hpp"
#include "save/data_set_identity.hpp"
#include "save/save_fixture.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "shell/save_commands.hpp"
#include "state/screen_ids.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using nlohmann::json;

const long long kTelling[] = {-32769, -32768, -2, -1, 0, 1, 2, 5, 6, 10, 11, 12, 13, 20, 21, 48, 100, 101,
                              121, 400, 401, 1000, 1001, 2000, 2001, 32767, 32768, 2147483647, -2147483648LL};

// A value somewhere in the save, found by walking down from the top.
json& SomeValue(json& save, std::mt19937& rng) {
  json* at = &save;
  for (int depth = 0; depth < 8; ++depth) {
    if (at->is_object() && !at->empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, at->size() - 1);
      auto it = at->begin();
      std::advance(it, static_cast<long>(pick(rng)));
      at = &it.value();
    } else if (at->is_array() && !at->empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, at->size() - 1);
      at = &(*at)[pick(rng)];
    } else {
      break;
    }
    if (depth >= 1 && rng() % 4 == 0) break;
  }
  return *at;
}

enum class Spoil { Number, Kind, Shape, Text };

void PrintTo(Spoil how, std::ostream* out) { *out << static_cast<int>(how); }

std::string Spoilt(const json& good, Spoil how, std::mt19937& rng) {
  json save = good;
  json& v = SomeValue(save, rng);
  switch (how) {
    case Spoil::Number: {
      std::uniform_int_distribution<std::size_t> pick(0, std::size(kTelling) - 1);
      if (v.is_boolean()) v = !v.get<bool>();
      else if (v.is_number_float()) v = rng() % 2 ? 1e30 : -0.5;
      else v = kTelling[pick(rng)];
      break;
    }
    case Spoil::Kind: {
      const json kinds[] = {json(), json("x"), json(true), json::object(), json::array(), json(3.5), json(7)};
      v = kinds[rng() % std::size(kinds)];
      break;
    }
    case Spoil::Shape:
      if (v.is_array() && !v.empty() && rng() % 2) v.erase(v.size() - 1);
      else if (v.is_array()) v.push_back(v.empty() ? json(0) : v.back());
      else if (v.is_object() && !v.empty()) v.erase(v.begin());
      else v = json::array({v});
      break;
    case Spoil::Text: {
      const std::string text = save.dump();
      std::uniform_int_distribution<std::size_t> cut(0, text.size());
      if (rng() % 2) return text.substr(0, cut(rng));
      std::string damaged = text;
      damaged[cut(rng) % damaged.size()] = static_cast<char>(rng() % 256);
      return damaged;
    }
  }
  return save.dump();
}

// A player who goes on from the loaded game: every screen drawn, clicked
// about on, and an end of turn.
void PlayOn(Replay& replay, std::mt19937& rng) {
  Game& g = replay.GameState();
  for (int screen = kStarMapScreen; screen <= kCombatScreen; ++screen) {
    ShowScreen(g, screen);
    Redraw(g);
    for (int n = 0; n < 3; ++n) {
      const std::string at = std::to_string(rng() % 640) + " " + std::to_string(rng() % 400);
      replay.RunLine("move " + at, n);
      replay.RunLine("down " + at, n);
      replay.RunLine("up " + at, n);
      replay.RunLine("tick", n);
    }
  }
  replay.RunLine("endturn", 0);
  Redraw(g);
}

// Loads the file as F9 does and, when the game takes it, plays on: whether
// it was taken, and in `fault` what playing on threw, if anything.
bool LoadAndPlayOn(Replay& replay, const std::string& path, std::mt19937& rng, std::string& fault) {
  Game& g = replay.GameState();
  LoadAndTell(g, path);
  const bool loaded = g.MessageLine1 == "Game loaded";
  if (loaded) {
    try {
      PlayOn(replay, rng);
    } catch (const std::exception& e) {
      fault = *e.what() != '\0' ? e.what() : "an exception with no message";
    }
  }
  return loaded;
}

// The saves spoilt: the new game, a later year with its screens' lists,
// and the later year as the second format wrote it.
std::vector<json> GoodSaves(Replay& replay) {
  Game& g = replay.GameState();
  std::vector<json> saves{SaveToJson(g)};
  for (int turn = 0; turn < 8; ++turn) replay.RunLine("endturn", turn);
  for (int screen : {kPlanetScreen, kFleetScreen, kDesignScreen, kResearchScreen}) {
    ShowScreen(g, screen);
    Redraw(g);
    saves.push_back(SaveToJson(g));
  }
  saves.push_back(testing::AsOlderFormat(g, 2));
  ShowScreen(g, kStarMapScreen);
  // Spoiling only tells something of a save the game takes unspoilt.
  for (const json& save : saves) {
    auto fresh = testing::FreshGameLike(g);
    EXPECT_NO_THROW(LoadFromJson(save, *fresh)) << "format " << save.at("SaveFormat");
  }
  return saves;
}

class SaveFuzz : public testing::SaveFolderTest, public ::testing::WithParamInterface<Spoil> {};
class SaveFuzzFreed : public testing::SaveFolderTest {};

TEST_P(SaveFuzz, ASpoiltSaveIsRefusedOrPlaysSoundly) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  const std::vector<json> good = GoodSaves(replay);
  std::filesystem::create_directories(Saves());
  const std::string path = (Saves() / "spoilt.json").string();
  std::mt19937 rng(1000 + static_cast<unsigned>(GetParam()));
  int refused = 0, played = 0;
  // ASTREL_SAVE_FUZZ_ROUNDS runs longer by hand.
  const char* asked = std::getenv("ASTREL_SAVE_FUZZ_ROUNDS");
  const int rounds = asked != nullptr ? std::max(1, std::atoi(asked)) : 30;
  for (int round = 0; round < rounds; ++round) {
    const json& base = good[round % good.size()];
    const std::string spoilt = Spoilt(base, GetParam(), rng);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << spoilt;
    Game& g = replay.GameState();
    const int turn = g.Turn;
    std::string fault;
    if (LoadAndPlayOn(replay, path, rng, fault)) {
      ++played;
      if (!fault.empty()) {
        // What was spoilt, as a JSON patch of the good save.
        const json change = json::diff(base, json::parse(spoilt, nullptr, false));
        FAIL() << "round " << round << ": " << fault << "\nspoilt: " << change.dump().substr(0, 600);
      }
    } else {
      ++refused;
      ASSERT_EQ(g.MessageLine1, "Game not loaded");
      ASSERT_EQ(g.Turn, turn);
    }
    CloseWindow(g);
  }
  RecordProperty("refused", refused);
  RecordProperty("played", played);
}

// Every slot in use of every list of records freed in turn, one at a time:
// a record gone as a whole (a null is the blank record) is refused, or
// the game plays on soundly, whatever referred to it.
TEST_F(SaveFuzzFreed, EverySlotInUseFreedIsRefusedOrPlaysSoundly) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  const std::vector<json> good = GoodSaves(replay);
  std::filesystem::create_directories(Saves());
  const std::string path = (Saves() / "spoilt.json").string();
  std::mt19937 rng(77);
  std::vector<std::string> slots;
  const json& base = good[3];
  for (const auto& [name, value] : base.items()) {
    if (!value.is_array()) continue;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const json& e = value[i];
      if (e.is_object()) slots.push_back("/" + name + "/" + std::to_string(i));
      if (!e.is_array()) continue;
      for (std::size_t k = 0; k < e.size(); ++k)
        if (e[k].is_object()) slots.push_back("/" + name + "/" + std::to_string(i) + "/" + std::to_string(k));
    }
  }
  int refused = 0, played = 0;
  std::vector<std::string> faults;
  for (const std::string& slot : slots) {
    json save = base;
    save[json::json_pointer(slot)] = nullptr;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << save.dump();
    std::string fault;
    if (LoadAndPlayOn(replay, path, rng, fault)) {
      ++played;
      if (!fault.empty()) faults.push_back(slot + ": " + fault);
    } else {
      ++refused;
    }
    CloseWindow(replay.GameState());
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  RecordProperty("refused", refused);
  RecordProperty("played", played);
}

std::string SpoilName(const ::testing::TestParamInfo<Spoil>& info) {
  static const char* const kNames[] = {"Numbers", "Kinds", "Shapes", "Texts"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SaveFuzz,
                         ::testing::Values(Spoil::Number, Spoil::Kind, Spoil::Shape, Spoil::Text), SpoilName);

}  // namespace
}  // namespace astrel
