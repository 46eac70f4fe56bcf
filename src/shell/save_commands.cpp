#include "shell/save_commands.hpp"

#include <filesystem>
#include <iostream>
#include <memory>

#include "draw/background.hpp"
#include "save/autosave.hpp"
#include "save/exchange_state.hpp"
#include "save/save_error.hpp"
#include "save/save_folder.hpp"
#include "save/save_game.hpp"
#include "save/state_dump.hpp"
#include "shell/freed_memory.hpp"
#include "shell/save_writer.hpp"
#include "screens/screen.hpp"
#include "state/game.hpp"
#include "state/screen_ids.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// The whole reason goes to standard error; the window, which holds about
// forty characters a line, names the file without its folder.
void Tell(Game& g, const std::string& line1, const std::string& reason, const std::string& path = "") {
  std::cerr << "astrel: " << line1 << ": " << reason << '\n';
  std::string shown = reason;
  // The reason "/tmp/q.sav: too short" is shown as "q.sav: too short".
  if (!path.empty() && shown.starts_with(path))
    shown = std::filesystem::path(path).filename().string() + shown.substr(path.size());
  ShowMessage(g, line1, shown);
}

// The pointer and the keys are the machine's, not the saved game's.
struct LiveInput {
  explicit LiveInput(const Game& g)
      : X(g.MouseX), Y(g.MouseY), OldX(g.MouseOldX), OldY(g.MouseOldY), Button(g.MouseButton),
        OldButton(g.MouseOldButton), Key(g.LastKey) {}
  void PutBack(Game& g) const {
    g.MouseX = X, g.MouseY = Y, g.MouseOldX = OldX, g.MouseOldY = OldY;
    g.MouseButton = Button, g.MouseOldButton = OldButton, g.LastKey = Key;
  }
  Long X, Y, OldX, OldY;
  Integer Button, OldButton, Key;
};

// Entering the saved screen loads its background and pictures, and also
// resets its lists and scrolls, which are then put back as saved.
void ShowSavedScreen(Game& g) {
  auto saved = std::make_unique<Game>();
  CopySavedState(g, *saved);
  ShowCurrentScreen(g);
  CopySavedState(*saved, g);
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Restored != nullptr) shown->Restored(g);
}

// A save written in the background is told as the command that started
// it would have told it at once.
void TellOutcome(Game& g, const SaveWriter::Outcome& outcome) {
  if (outcome.What == SaveWriter::Kind::Autosave) {
    if (!outcome.Error.empty()) Tell(g, "Autosave failed", outcome.Error);
  } else if (outcome.Error.empty()) {
    ShowMessage(g, "Game saved", "");
  } else {
    Tell(g, "Game not saved", outcome.Error, outcome.Path);
  }
}

void FinishBackgroundSave(Game& g, bool wait) {
  if (g.BackgroundSaves == nullptr) return;
  if (const auto outcome = g.BackgroundSaves->Collect(wait)) TellOutcome(g, *outcome);
}

}  // namespace

void WriteSavesInBackground(Game& g) { g.BackgroundSaves = std::make_shared<SaveWriter>(); }

void TellFinishedSaves(Game& g) { FinishBackgroundSave(g, false); }

void WaitForBackgroundSaves(Game& g) { FinishBackgroundSave(g, true); }

void LoadIntoRunningGame(Game& g, const std::string& path) {
  // A save still being written is complete before anything is read.
  FinishBackgroundSave(g, true);
  TakeSavedGame(g, path, [&](Game& fresh) { LoadGameFromFile(path, fresh); });
}

void TakeSavedGame(Game& g, const std::string& path, const std::function<void(Game&)>& read) {
  auto fresh = std::make_unique<Game>();
  fresh->DataDir = g.DataDir;
  fresh->Data = g.Data;
  fresh->PlanConCount = g.PlanConCount;
  read(*fresh);
  const LiveInput input(g);
  ExchangeSavedState(g, *fresh);
  try {
    ShowSavedScreen(g);
  } catch (const std::exception& e) {
    ExchangeSavedState(g, *fresh);
    try {
      ShowSavedScreen(g);
    } catch (const std::exception&) {
    }
    throw SaveError(path + ": the saved screen cannot be shown: " + e.what());
  }
  input.PutBack(g);
}

void LoadAndTell(Game& g, const std::string& path) {
  try {
    LoadIntoRunningGame(g, path);
    ShowMessage(g, "Game loaded", "");
  } catch (const SaveError& e) {
    Tell(g, "Game not loaded", e.what(), path);
  }
  ReturnFreedMemory();
}

void SaveAndTell(Game& g, const std::string& path) {
  try {
    if (g.BackgroundSaves != nullptr) {
      FinishBackgroundSave(g, true);
      g.BackgroundSaves->Start(g, SaveWriter::Kind::File, path);  // told when written
      return;
    }
    SaveGameToFile(g, path);
    ShowMessage(g, "Game saved", "");
  } catch (const SaveError& e) {
    Tell(g, "Game not saved", e.what(), path);
  }
}

void QuickSave(Game& g) {
  try {
    // SaveAndTell reports its own SaveError; the catch here is for failing to get the folder or
    // path.
    SaveAndTell(g, QuickSavePath(EnsureSaveFolder()).string());
  } catch (const SaveError& e) {
    Tell(g, "Game not saved", e.what());
  }
}

void QuickLoad(Game& g) {
  try {
    LoadAndTell(g, QuickSavePath(SaveFolder()).string());
  } catch (const SaveError& e) {
    Tell(g, "Game not loaded", e.what());
  }
}

void Autosave(Game& g) {
  try {
    if (g.BackgroundSaves != nullptr) {
      // The autosave of the turn before is in place before this one moves it.
      FinishBackgroundSave(g, true);
      g.BackgroundSaves->Start(g, SaveWriter::Kind::Autosave, EnsureSaveFolder());
      return;
    }
    WriteAutosave(g, EnsureSaveFolder());
  } catch (const SaveError& e) {
    Tell(g, "Autosave failed", e.what());
  }
}

void ContinueNewestAutosave(Game& g) {
  try {
    const std::filesystem::path folder = SaveFolder();
    const auto newest = NewestAutosave(folder);
    // Finding no autosave raises no SaveError, so it gets its own message here.
    if (!newest) {
      Tell(g, "No game to continue", "no autosave in " + folder.string());
      return;
    }
    LoadAndTell(g, newest->string());
  } catch (const SaveError& e) {
    Tell(g, "Game not loaded", e.what());
  }
}

}  // namespace astrel
