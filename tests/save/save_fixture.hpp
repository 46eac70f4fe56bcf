#pragma once
// Games saved and read back as the game does it: a fresh game that opens
// the same data set, then the save through its text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.hpp"
#include "draw/sprite_sheets.hpp"
#include "save/save_game.hpp"
#include "save/state_dump.hpp"
#include "save/data_set_identity.hpp"
#include "state/game.hpp"
#include "state/screen_ids.hpp"
#include "support/data_set.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel::testing {

// A game with the data set of `running` open and nothing else of a game;
// with its sprite sheets and fonts when it is to be played on.
inline std::unique_ptr<Game> FreshGameLike(const Game& running, bool toPlay = false) {
  auto fresh = std::make_unique<Game>();
  fresh->DataDir = running.DataDir;
  fresh->Hooks = running.Hooks;
  if (toPlay) {
    LoadSpriteSheets(*fresh);
    fresh->Text = running.Text;
  }
  OpenDataFile(*fresh, fresh->DataDir);
  return fresh;
}

// Saved to text and read back into a fresh game.
inline std::unique_ptr<Game> SavedAndLoaded(const Game& g, bool toPlay = false) {
  const std::string text = SaveToJson(g).dump();
  auto fresh = FreshGameLike(g, toPlay);
  LoadFromJson(nlohmann::json::parse(text), *fresh);
  return fresh;
}

// The game saved as an older format wrote it: every slot of every list
// written, the screens' objects that format did not have spread among the
// game's fields, and the mode of the screen shown in the one ScreenMode.
inline nlohmann::json AsOlderFormat(const Game& g, int format) {
  nlohmann::json save = DumpGame(g, FreeSlots::EveryOneWritten);
  save["DataSet"] = DataSetIdentity(g);
  std::vector<const char*> screens = {"PlanetScreen", "StarMapScreen", "FleetScreen", "DesignScreen"};
  if (format == 1) screens.insert(screens.end(), {"CombatScreen", "ReportsScreen", "ResearchScreen"});
  // One ScreenMode held the mode of the screen shown.
  nlohmann::json screenMode = 0;
  for (auto [screen, object] : {std::pair{kPlanetScreen, "PlanetScreen"}, std::pair{kDesignScreen, "DesignScreen"}}) {
    if (save.at("CurrentScreen") == screen) screenMode = save.at(object).at("Mode");
    save.at(object).erase("Mode");
  }
  save["ScreenMode"] = screenMode;
  // A rename kept neither its target nor its box.
  for (const char* gone : {"RenameTarget", "InputBoxX", "InputBoxY"}) save.erase(gone);
  for (const char* screen : screens) {
    for (auto& [name, value] : save.at(screen).items()) save[name] = value;
    save.erase(screen);
  }
  save["SaveFormat"] = format;
  return save;
}

// The saves of this test go to a folder of its own, never the player's.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshFolder();
    const char* old = std::getenv("XDG_DATA_HOME");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (had_) setenv("XDG_DATA_HOME", old_.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path Saves() const { return folder_ / "astrel"; }

  std::filesystem::path folder_;
  bool had_ = false;
  std::string old_;
};

}  // namespace astrel::testing
