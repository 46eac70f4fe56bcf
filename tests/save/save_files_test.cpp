// Saves on disk: an interrupted save leaves the previous one readable, the
// autosaves keep the newest three, the folder is the user's data folder, and
// F5 and F9 save and load the quick slot.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "replay/replay.hpp"
#include "save/autosave.hpp"
#include "save/save_error.hpp"
#include "save/save_file.hpp"
#include "save/save_folder.hpp"
#include "save/save_fixture.hpp"
#include "shell/exit_autosave.hpp"
#include "shell/keyboard.hpp"
#include "shell/save_commands.hpp"
#include "state/key_codes.hpp"
#include "state/window_state.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;
using testing::FreshGameLike;
using testing::SaveFolderTest;

// Tests here reach the saves in two ways. The functions on files throw SaveError, while the key,
// replay and continue commands tell the outcome in the message lines. The fixture's folder_ stands
// in for the user's data folder, and Saves() lies inside it.
class SaveFiles : public SaveFolderTest {};

TEST_F(SaveFiles, ASaveInterruptedBeforeItsRenameLeavesThePreviousSaveReadable) {
  auto g = testing::StartShippedGame();
  fs::create_directories(Saves());
  const std::string path = (Saves() / "slot.json").string();
  SaveGameToFile(*g, path);
  const nlohmann::json first = DumpGame(*g);
  // The turn makes the temporary file differ from the finished save; otherwise the load below
  // could not tell which of the two it had read.
  EndOfTurn(*g);
  // Written in full, then the power goes before the rename.
  const std::string written = WriteSaveTemporary(path, SaveToJson(*g));
  ASSERT_TRUE(fs::exists(written));
  ASSERT_NE(written, path);
  // The temporary has to lie beside the save: a rename replaces its target in one step only within
  // one file system.
  EXPECT_EQ(fs::path(written).parent_path(), fs::path(path).parent_path());

  auto fresh = FreshGameLike(*g);
  LoadGameFromFile(path, *fresh);
  EXPECT_EQ(DumpGame(*fresh), first);
  // The next save takes the place of both.
  SaveGameToFile(*g, path);
  // The temporary left over from the interrupted save must not stand in the way of the next one,
  // and the newer state must be what is read.
  auto next = FreshGameLike(*g);
  LoadGameFromFile(path, *next);
  EXPECT_EQ(DumpGame(*next), DumpGame(*g));
}

TEST_F(SaveFiles, ASaveThatCannotBeWrittenLeavesThePreviousOneInPlace) {
  auto g = testing::StartShippedGame();
  fs::create_directories(Saves());
  const fs::path path = Saves() / "slot.json";
  SaveGameToFile(*g, path.string());
  const std::uintmax_t size = fs::file_size(path);
  // Its temporary file's place is taken by a folder, which cannot be written.
  fs::create_directory(path.string() + ".writing");
  EndOfTurn(*g);
  // The failure comes while the temporary is being written, before anything touches slot.json, so
  // its size and contents are still those of the first save.
  EXPECT_THROW(SaveGameToFile(*g, path.string()), SaveError);
  EXPECT_EQ(fs::file_size(path), size);
  EXPECT_NO_THROW(LoadGameFromFile(path.string(), *FreshGameLike(*g)));
}

// A user's data is the user's: the folders the game makes for its saves
// are readable by their owner only, whatever the umask; a folder that is
// already there keeps its mode.
TEST_F(SaveFiles, TheFoldersMadeForSavesAreTheOwnersOnly) {
  // With this umask a folder made with the usual mode 0777 would come out as 0755. Finding 0700
  // below shows that the mode is set on purpose. The umask belongs to the whole process, so it is
  // put back straight after the call.
  const mode_t umaskBefore = ::umask(022);
  const fs::path above = folder_ / "share-made";
  // Neither this folder nor the one inside it exists yet, so two levels have to be made, and both
  // are checked.
  setenv("XDG_DATA_HOME", above.c_str(), 1);
  const fs::path folder = EnsureSaveFolder();
  ::umask(umaskBefore);
  EXPECT_EQ(folder, above / "astrel");
  for (const fs::path& made : {above, folder})
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::owner_all, fs::perms::owner_all);

  // Mode 0750, which the game would not choose itself, so a second call that reset the mode would
  // be seen.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(EnsureSaveFolder(), folder);
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(SaveFiles, TheAutosavesKeepTheNewestThreeNewestFirst) {
  auto g = testing::StartShippedGame();
  const fs::path folder = EnsureSaveFolder();
  EXPECT_EQ(NewestAutosave(folder), std::nullopt);
  // Five autosaves go into three places. If the last is of turn T, then 1, 2 and 3 hold T, T-1 and
  // T-2, which is the Turn - (n - 1) checked below, and there is no fourth file.
  for (int turn = 0; turn < 5; ++turn) {
    EndOfTurn(*g);
    WriteAutosave(*g, folder);
  }
  for (int n = 1; n <= kAutosavesKept; ++n) {
    auto fresh = FreshGameLike(*g);
    LoadGameFromFile(AutosavePath(folder, n).string(), *fresh);
    EXPECT_EQ(fresh->Turn, g->Turn - (n - 1)) << "autosave " << n;
  }
  EXPECT_FALSE(fs::exists(AutosavePath(folder, kAutosavesKept + 1)));
  EXPECT_EQ(NewestAutosave(folder), AutosavePath(folder, 1));
}

TEST_F(SaveFiles, TheWindowsEndOfTurnWritesTheAutosaveAndShowsNothing) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  // EndOfTurn calls this hook when the turn is over, so the file holds the new turn's number. No
  // folder is made beforehand: Autosave sees to that itself.
  g.Hooks.TurnEnded = Autosave;
  EndOfTurn(g);
  EXPECT_EQ(g.OpenWindow, 0);
  auto fresh = FreshGameLike(g);
  LoadGameFromFile(AutosavePath(Saves(), 1).string(), *fresh);
  EXPECT_EQ(fresh->Turn, g.Turn);
}

TEST_F(SaveFiles, TheFolderIsTheUsersDataFolder) {
  EXPECT_EQ(SaveFolder(), folder_ / "astrel");
  // A relative XDG_DATA_HOME does not count; the home folder's default does.
  const char* home = std::getenv("HOME");
  // Copied, because the pointer from getenv may no longer hold once the variable is set again. A
  // HOME that was not set is unset again at the end, not left as an empty text.
  const std::string oldHome = home != nullptr ? home : "";
  setenv("XDG_DATA_HOME", "relative/place", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(SaveFolder(), fs::path("/home/player/.local/share/astrel"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SaveFolder(), fs::path("/home/player/.local/share/astrel"));
  if (home != nullptr) setenv("HOME", oldHome.c_str(), 1);
  else unsetenv("HOME");
}

TEST_F(SaveFiles, TheFolderIsMadeWhenFirstNeeded) {
  ASSERT_FALSE(fs::exists(Saves()));
  Replay replay(ASTREL_BINARY_DIR "/Data");
  OnKeyDown(replay.GameState(), kKeyF5, false, false, false);
  EXPECT_TRUE(fs::is_regular_file(QuickSavePath(Saves())));
}

TEST_F(SaveFiles, F5SavesTheQuickSlotAndF9LoadsItBack) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  EndOfTurn(g);
  // Dumped before F5, since the key itself changes the last key and the message window. Those four
  // fields are taken out of both sides below, and all the rest must match.
  const nlohmann::json saved = DumpGame(g);
  OnKeyDown(g, kKeyF5, false, false, false);
  EXPECT_EQ(g.OpenWindow, kWindowMessage);
  EXPECT_EQ(g.MessageLine1, "Game saved");

  CloseWindow(g);
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(g);
  OnKeyDown(g, kKeyF9, false, false, false);
  EXPECT_EQ(g.MessageLine1, "Game loaded");
  nlohmann::json loaded = DumpGame(g);
  for (const char* shown : {"OpenWindow", "MessageLine1", "MessageLine2", "LastKey"}) {
    loaded.erase(shown);
  }
  nlohmann::json expected = saved;
  for (const char* shown : {"OpenWindow", "MessageLine1", "MessageLine2", "LastKey"}) expected.erase(shown);
  EXPECT_EQ(loaded, expected);
}

TEST_F(SaveFiles, F9WithNoQuickSaveSaysSoAndChangesNothing) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  const int turn = g.Turn;
  OnKeyDown(g, kKeyF9, false, false, false);
  EXPECT_EQ(g.MessageLine1, "Game not loaded");
  // The message names the file without its folder, as it does for a damaged save.
  EXPECT_NE(g.MessageLine2.find("quick.json: no such save"), std::string::npos) << g.MessageLine2;
  EXPECT_EQ(g.Turn, turn);
}

TEST_F(SaveFiles, WhileANameIsTypedF5AndF9NeitherSaveNorType) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  g.OpenWindow = kWindowTextEntry;
  g.InputText = "Nova";
  // Length and cursor agree with the four letters of Nova, with the cursor at the end, so a key
  // taken as typing would change the text.
  g.InputLength = 4;
  g.InputCursor = 4;
  OnKeyDown(g, kKeyF5, false, false, false);
  OnKeyDown(g, kKeyF9, false, false, false);
  EXPECT_EQ(g.OpenWindow, kWindowTextEntry);
  EXPECT_EQ(g.InputText, "Nova");
  EXPECT_FALSE(fs::exists(QuickSavePath(Saves())));
}

TEST_F(SaveFiles, ContinuingTakesTheNewestAutosaveOrSaysThereIsNone) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  ContinueNewestAutosave(g);
  EXPECT_EQ(g.MessageLine1, "No game to continue");
  CloseWindow(g);
  EndOfTurn(g);
  EndOfTurn(g);
  Autosave(g);
  const int turn = g.Turn;

  // A second replay starts a game of its own, so the turn it shows afterwards can only have come
  // from the autosave.
  Replay later(ASTREL_BINARY_DIR "/Data");
  ContinueNewestAutosave(later.GameState());
  EXPECT_EQ(later.GameState().MessageLine1, "Game loaded");
  EXPECT_EQ(later.GameState().Turn, turn);
}

TEST_F(SaveFiles, ClosingWritesTheExitAutosaveAndContinuingTakesItWhenItIsTheNewest) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  EndOfTurn(g);
  Autosave(g);  // turn 2 at its end
  // Changed after the autosave was written, so only the save made at exit can bring this name
  // back.
  g.Races[1].Name = "Halfway";  // something of the turn being played
  EXPECT_EQ(AutosaveAtExit(g), "");
  const fs::path exit = ExitAutosavePath(Saves());
  ASSERT_TRUE(fs::exists(exit));
  // The two files are written moments apart and their times could be equal, so they are set five
  // seconds apart. The newest is chosen by these times, not by the name: five seconds the other
  // way, and the numbered autosave wins.
  fs::last_write_time(exit, fs::last_write_time(AutosavePath(Saves(), 1)) + std::chrono::seconds(5));
  EXPECT_EQ(NewestAutosave(Saves()), exit);

  Replay later(ASTREL_BINARY_DIR "/Data");
  ContinueNewestAutosave(later.GameState());
  EXPECT_EQ(later.GameState().MessageLine1, "Game loaded");
  EXPECT_EQ(DumpGame(later.GameState())["Races"], DumpGame(g)["Races"]) << "the turn half played is back";

  // A turn ended after that closing is newer than it.
  fs::last_write_time(exit, fs::last_write_time(AutosavePath(Saves(), 1)) - std::chrono::seconds(5));
  EXPECT_EQ(NewestAutosave(Saves()), AutosavePath(Saves(), 1));
  fs::remove(AutosavePath(Saves(), 1));
  EXPECT_EQ(NewestAutosave(Saves()), exit) << "the closing's save alone";
}

TEST_F(SaveFiles, AnExitAutosaveThatCannotBeWrittenSaysWhy) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  fs::create_directories(ExitAutosavePath(Saves()).string() + ".writing");  // its temporary file's place is taken
  // An empty text means the save was written; anything else is the reason it was not.
  EXPECT_NE(AutosaveAtExit(replay.GameState()), "");
  EXPECT_FALSE(fs::exists(ExitAutosavePath(Saves())));
}

TEST_F(SaveFiles, TheReplaySavesAndLoadsAsTheKeysDo) {
  fs::create_directories(Saves());
  const std::string path = (Saves() / "script.json").string();
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  replay.RunLine("save " + path, 1);
  EXPECT_EQ(g.MessageLine1, "Game saved");
  replay.RunLine("endturn", 2);
  replay.RunLine("load " + path, 3);
  EXPECT_EQ(g.MessageLine1, "Game loaded");
  // The script's endturn had taken the game to turn 2. The load writes into the same Game object,
  // so the reference g is still good and shows turn 1 again.
  EXPECT_EQ(g.Turn, 1);
}

}  // namespace
}  // namespace astrel
