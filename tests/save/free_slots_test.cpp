// A save holds what the game holds: the free slots of its lists are left
// out and read back free, wherever they are; saves of the formats that
// wrote every slot still load.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "replay/replay.hpp"
#include "save/data_set_identity.hpp"
#include "save/dump_text.hpp"
#include "save/save_error.hpp"
#include "save/save_fixture.hpp"
#include "shell/save_commands.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using nlohmann::json;
using testing::FreshGameLike;
using testing::StartShippedGame;

void ExpectSameState(const Game& a, const Game& b) {
  const json da = DumpGame(a), db = DumpGame(b);
  if (da == db) return;
  for (auto it = da.begin(); it != da.end(); ++it) EXPECT_EQ(it.value(), db.at(it.key())) << it.key();
}

std::unique_ptr<Game> LoadedFromText(const Game& like, const std::string& text) {
  auto fresh = FreshGameLike(like);
  LoadFromJson(json::parse(text), *fresh);
  return fresh;
}

std::string RefusalOf(const Game& like, const json& save) {
  auto fresh = FreshGameLike(like);
  try {
    LoadFromJson(save, *fresh);
  } catch (const SaveError& e) {
    return e.what();
  }
  return "(loaded)";
}

// Every slot of the game's lists in use, as the saves of the new game
// wrote them before: over a megabyte.
constexpr std::size_t kSmallSave = 128 * 1024;

TEST(FreeSlots, TheNewGamesSaveIsSmallAndReadsBackAsItWas) {
  auto g = StartShippedGame();
  const std::string text = SaveToText(*g, DataSetIdentity(*g));
  EXPECT_LT(text.size(), kSmallSave);
  ExpectSameState(*g, *LoadedFromText(*g, text));
}

// Slots in use far apart, with free slots between and after them, in the
// lists of every kind: records, lists of records, per-race lists, the
// lists the screens size.
TEST(FreeSlots, SlotsFreedInTheMiddleOfTheListsReadBackFree) {
  auto g = StartShippedGame();
  g->Ships[700] = g->Ships[1];
  g->Ships[700].Name = "Far Scout";
  g->Ships[kMaxShips] = g->Ships[1];
  g->Ships[1] = Ship{};
  g->Fleets[kMaxFleets - 1] = g->Fleets[1];
  // The building of slot 3 moved to slot 500, its grid cell with it.
  g->PlanetBuildings[500] = g->PlanetBuildings[3];
  g->PlanetBuildings[3] = PlanetBuilding{};
  for (Planet& planet : g->Planets)
    for (auto& column : planet.BuildingGrid)
      for (Integer& cell : column)
        if (cell == 3) cell = 500;
  g->JournalEntries[60] = g->JournalEntries[0];
  g->ShipDesigns[3][7] = g->ShipDesigns[1][1];
  g->PlanetScreen.OrbitUnits.assign(kOrbitUnits + 1, OrbitUnit{});
  g->PlanetScreen.OrbitUnits[10] = OrbitUnit{true, 2, 100, 50, 1, 3};
  g->ShipyardQueue.resize(4);
  g->ShipyardQueue[2] = ShipyardOrder{true, 1, 5, 1, 2, 30};
  // A slot the game let go of but did not clear holds its values still.
  g->Ships[900] = g->Ships[700];
  g->Ships[900].InUse = false;
  // No blank value, however it compares.
  g->PlanetBuildings[900].Progress = -0.0f;

  const std::string text = SaveToText(*g, DataSetIdentity(*g));
  const json save = json::parse(text);
  EXPECT_EQ(save["Ships"].size(), static_cast<std::size_t>(kMaxShips + 1));
  EXPECT_TRUE(save["Ships"][1].is_null());
  EXPECT_TRUE(save["Ships"][699].is_null());
  EXPECT_EQ(save["Ships"][900]["Name"], "Far Scout                ");
  EXPECT_EQ(save["Fleets"].size(), static_cast<std::size_t>(kMaxFleets));
  EXPECT_EQ(save["PlanetBuildings"].size(), 901u);
  EXPECT_TRUE(save["PlanetBuildings"][3].is_null());
  EXPECT_EQ(save["JournalEntries"].size(), 61u);
  EXPECT_TRUE(save["ShipDesigns"][3][6].is_null());
  EXPECT_EQ(save["ShipDesigns"][3].size(), 8u);
  // A list whose length is the game's own keeps it.
  EXPECT_EQ(save["PlanetScreen"]["OrbitUnits"].size(), static_cast<std::size_t>(kOrbitUnits + 1));
  EXPECT_TRUE(save["PlanetScreen"]["OrbitUnits"][kOrbitUnits].is_null());
  EXPECT_EQ(save["ShipyardQueue"].size(), 4u);
  EXPECT_TRUE(save["ShipyardQueue"][3].is_null());

  auto loaded = LoadedFromText(*g, text);
  ExpectSameState(*g, *loaded);
  EXPECT_TRUE(std::signbit(loaded->PlanetBuildings[900].Progress));
  EXPECT_EQ(loaded->Ships[900].Name.Trimmed(), "Far Scout");
  EXPECT_EQ(json::parse(text), SaveToJson(*g)) << "both writers leave out the same slots";
}

// A slot not written is free even in a game that held something there.
TEST(FreeSlots, TheSlotsNotWrittenAreFreeInTheGameReadInto) {
  auto g = StartShippedGame();
  auto fresh = FreshGameLike(*g);
  fresh->Ships[1500].InUse = true;
  fresh->Ships[1500].Name = "Left Behind";
  fresh->ShipDesigns[4][12].Active = true;
  LoadFromJson(SaveToJson(*g), *fresh);
  ExpectSameState(*g, *fresh);
}

// The formats before wrote every slot: a save written so still loads, and
// is read as strictly as then.
TEST(FreeSlots, SavesWithEverySlotWrittenStillLoad) {
  auto g = StartShippedGame();
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(*g);
  json save = testing::AsOlderFormat(*g, 2);
  ASSERT_EQ(save["Ships"].size(), static_cast<std::size_t>(kMaxShips + 1));
  auto fresh = FreshGameLike(*g);
  LoadFromJson(save, *fresh);
  ExpectSameState(*g, *fresh);

  json shorter = save;
  shorter["Ships"].erase(kMaxShips);
  EXPECT_EQ(RefusalOf(*g, shorter), "Ships: an array of 2001 elements was expected, not 2000");
  json freed = save;
  freed["Ships"][5] = nullptr;
  EXPECT_EQ(RefusalOf(*g, freed), "Ships/5: an object was expected, not null");
  // What is left out in the current format.
  json current = DumpGame(*g, FreeSlots::EveryOneWritten);
  current["DataSet"] = DataSetIdentity(*g);
  current["SaveFormat"] = kSaveFormat;
  current["Ships"] = json::array();
  current["JournalEntries"][7] = nullptr;
  fresh = FreshGameLike(*g);
  LoadFromJson(current, *fresh);
  EXPECT_FALSE(fresh->Ships[1].InUse);
  EXPECT_EQ(fresh->JournalEntries[7].Turn, 0);
}

// A save file of the second format, written by the game of then: the
// shipped game three years on, which this game plays the same.
TEST(FreeSlots, ASaveFileOfTheSecondFormatLoads) {
  Replay played(ASTREL_BINARY_DIR "/Data");
  for (int turn = 1; turn <= 3; ++turn) played.RunLine("endturn", turn);
  const std::string path = ASTREL_SOURCE_DIR "/tests/save/saves/three-turns-format-2.json";
  {
    std::ifstream in(path);
    ASSERT_EQ(json::parse(in).at("SaveFormat"), 2);
  }
  auto fresh = FreshGameLike(played.GameState());
  LoadGameFromFile(path, *fresh);
  ExpectSameState(played.GameState(), *fresh);
  // And it is saved again in the current format, as small as the game is.
  const std::string again = SaveToText(*fresh, DataSetIdentity(*fresh));
  EXPECT_LT(again.size(), kSmallSave);
  ExpectSameState(*fresh, *LoadedFromText(*fresh, again));
}

// A fraction with no number has no JSON number to be written as: the save
// is refused naming the field, and the file saved before stays.
TEST(FreeSlots, AFractionWithNoNumberIsNotSavedAndTheMessageNamesIt) {
  struct Case {
    const char* Field;
    void (*Spoil)(Game&);
  };
  const Case cases[] = {
      {"CombatScreen/MoverX: is no number", [](Game& g) { g.CombatScreen.MoverX = std::nan(""); }},
      {"PlanetBuildings/12/Progress: is infinite",
       [](Game& g) { g.PlanetBuildings[12].Progress = std::numeric_limits<float>::infinity(); }},
      {"Races/2/ResearchBonus/3: is infinite",
       [](Game& g) { g.Races[2].ResearchBonus[3] = -std::numeric_limits<float>::infinity(); }},
      {"Planets/4/GrowthRate/1: is no number",
       [](Game& g) { g.Planets[4].GrowthRate[1] = std::numeric_limits<float>::quiet_NaN(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    auto g = StartShippedGame();
    c.Spoil(*g);
    for (int writer = 0; writer < 2; ++writer) {
      try {
        if (writer == 0) SaveToText(*g, DataSetIdentity(*g));
        else SaveToJson(*g);
        ADD_FAILURE() << "saved";
      } catch (const SaveError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(c.Field)) << e.what();
      }
    }
  }
}

class NonFiniteSave : public testing::SaveFolderTest {};

TEST_F(NonFiniteSave, TheGameSaysSoAndTheSaveBeforeStays) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  std::filesystem::create_directories(Saves());
  const std::string path = (Saves() / "slot.json").string();
  SaveGameToFile(g, path);
  const std::string before = [&] {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  g.Races[1].Treasury = std::numeric_limits<float>::infinity();
  SaveAndTell(g, path);
  EXPECT_EQ(g.MessageLine1, "Game not saved");
  EXPECT_NE(g.MessageLine2.find("Races/1/Treasury: is infinite"), std::string::npos) << g.MessageLine2;
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

}  // namespace
}  // namespace astrel
