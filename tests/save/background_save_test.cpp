// The window's saves written off the frame loop: the save holds the game as
// it was when it was asked for, another end of turn during a running
// autosave waits for it, a failure is still told, and a game killed in the
// middle of an autosave leaves the newest complete autosave readable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "replay/replay.hpp"
#include "save/autosave.hpp"
#include "save/save_folder.hpp"
#include "save/save_fixture.hpp"
#include "shell/save_commands.hpp"
#include "shell/save_writer.hpp"
#include "state/window_state.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;
using testing::FreshGameLike;

class BackgroundSaves : public testing::SaveFolderTest {
 protected:
  // The game as the window plays it: its saves go to the worker.
  Game& WindowGame() {
    Game& g = replay_.GameState();
    g.Hooks.TurnEnded = Autosave;
    WriteSavesInBackground(g);
    return g;
  }

  // Ticks until the save under way has been told, as the frame loop does.
  static void TickUntilTold(Game& g) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (g.BackgroundSaves->Busy() && std::chrono::steady_clock::now() < give_up) {
      TellFinishedSaves(g);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(g.BackgroundSaves->Busy()) << "the save never ended";
  }

  int TurnOf(const fs::path& path) {
    auto fresh = FreshGameLike(replay_.GameState());
    LoadGameFromFile(path.string(), *fresh);
    return fresh->Turn;
  }

  Replay replay_{ASTREL_BINARY_DIR "/Data"};
};

TEST_F(BackgroundSaves, TheSaveHoldsTheGameAsItWasWhenAskedFor) {
  Game& g = WindowGame();
  fs::create_directories(Saves());
  const fs::path path = Saves() / "slot.json";
  const int turn = g.Turn;
  SaveAndTell(g, path.string());
  EXPECT_EQ(g.OpenWindow, 0) << "told only once written";
  g.Hooks.TurnEnded = nullptr;
  EndOfTurn(g);  // the game plays on while the save is written
  TickUntilTold(g);
  EXPECT_EQ(g.OpenWindow, kWindowMessage);
  EXPECT_EQ(g.MessageLine1, "Game saved");
  EXPECT_EQ(TurnOf(path), turn);
}

TEST_F(BackgroundSaves, AnEndOfTurnDuringARunningAutosaveWaitsForIt) {
  Game& g = WindowGame();
  EndOfTurn(g);
  ASSERT_TRUE(g.BackgroundSaves->Busy());
  EndOfTurn(g);
  EndOfTurn(g);
  TickUntilTold(g);
  EXPECT_EQ(g.OpenWindow, 0) << g.MessageLine1 << " " << g.MessageLine2;
  for (int n = 1; n <= kAutosavesKept; ++n) EXPECT_EQ(TurnOf(AutosavePath(Saves(), n)), g.Turn - (n - 1)) << n;
  EXPECT_FALSE(fs::exists(AutosavePath(Saves(), 1).string() + ".writing"));
}

TEST_F(BackgroundSaves, AFailedWriteStillSaysSo) {
  Game& g = WindowGame();
  fs::create_directories(Saves());
  // Nothing can be written where a folder stands in the written file's place.
  fs::create_directory(QuickSavePath(Saves()).string() + ".writing");
  QuickSave(g);
  TickUntilTold(g);
  EXPECT_EQ(g.MessageLine1, "Game not saved");
  EXPECT_TRUE(g.MessageLine2.starts_with("quick.json.writing: ")) << g.MessageLine2;

  CloseWindow(g);
  fs::create_directory(AutosavePath(Saves(), 1).string() + ".writing");
  EndOfTurn(g);
  TickUntilTold(g);
  EXPECT_EQ(g.MessageLine1, "Autosave failed");
}

TEST_F(BackgroundSaves, ALoadWaitsForTheSaveBeingWritten) {
  Game& g = WindowGame();
  fs::create_directories(Saves());
  const int turn = g.Turn;
  QuickSave(g);
  g.Hooks.TurnEnded = nullptr;
  EndOfTurn(g);
  QuickLoad(g);
  EXPECT_EQ(g.MessageLine1, "Game loaded");
  EXPECT_EQ(g.Turn, turn);
}

// The game is killed at moments spread over the writing of its autosaves:
// whatever it was doing, the newest autosave there is complete.
TEST_F(BackgroundSaves, AKillInTheMiddleOfAnAutosaveLeavesTheNewestCompleteOneReadable) {
  const fs::path folder = EnsureSaveFolder();
  WriteAutosave(replay_.GameState(), folder);
  const int first = replay_.GameState().Turn;
  for (int delay_ms : {1, 7, 19, 37, 61, 97}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Game& g = WindowGame();
      for (int turn = 0; turn < 200; ++turn) EndOfTurn(g);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto newest = NewestAutosave(folder);
    ASSERT_TRUE(newest.has_value()) << "killed after " << delay_ms << " ms";
    int turn = 0;
    EXPECT_NO_THROW(turn = TurnOf(*newest)) << "killed after " << delay_ms << " ms";
    EXPECT_GE(turn, first);
  }
}

}  // namespace
}  // namespace astrel
