// Ctrl+Z and Ctrl+Y: each kind of change the player makes is taken back to
// the game as it was before it and brought back to the game as it was after
// it, step by step; the end of turn clears the steps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "replay/replay.hpp"
#include "save/save_fixture.hpp"
#include "save/state_dump.hpp"
#include "shell/keyboard.hpp"
#include "shell/undo_commands.hpp"
#include "state/game.hpp"
#include "state/key_codes.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// A click as the scripts give one: the pointer there, a frame, down and up.
std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\ntick\ndown " + at + "\nup " + at + "\ntick 2\n";
}

void Play(Replay& replay, const std::string& script) {
  std::istringstream lines(script);
  replay.Run(lines);
}

// The dump without what belongs to the machine or to the moment: the live
// pointer and keys, the area pressed and what it pointed at, and the
// message window that tells of the undo.
nlohmann::json Comparable(const Game& g) {
  nlohmann::json dump = DumpGame(g);
  for (const char* name : {"MouseX", "MouseY", "MouseOldX", "MouseOldY", "MouseButton", "MouseOldButton", "LastKey",
                           "PressedArea", "HotIndex", "OpenWindow", "WindowScroll", "MessageLine1", "MessageLine2",
                           "TickCount"})
    dump.erase(name);
  return dump;
}

// The members in which two dumps differ, so that a failure names them.
std::vector<std::string> Differences(const nlohmann::json& a, const nlohmann::json& b) {
  std::vector<std::string> names;
  for (const auto& [name, value] : a.items())
    if (!b.contains(name) || b[name] != value) names.push_back(name);
  for (const auto& [name, value] : b.items())
    if (!a.contains(name)) names.push_back(name);
  return names;
}

const std::vector<std::string> kNone;

void PressCtrl(Game& g, int key, bool shift = false) {
  OnKeyDown(g, kKeyCtrl, shift, true, false);
  OnKeyDown(g, key, shift, true, false);
  OnKeyUp(g);
}

struct Case {
  const char* what;       // the message's name of the change
  std::string setUp;      // reaches the change; not taken back
  std::string change;
};

// The pointer at (x, y) and a frame drawn: a click there then changes the
// game and nothing else moves before it.
std::string PointAt(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\ntick\n";
}
std::string BareClick(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "down " + at + "\nup " + at + "\n";
}

// The quick save of the F9 case goes to a folder of the test's own.
class Undo : public testing::SaveFolderTest {};

std::vector<Case> Cases() {
  const std::string planets = Click(90, 8);
  return {
      {"Order placed", planets + Click(380, 150) + Click(40, 200) + Click(35, 340) + PointAt(90, 147),
       BareClick(90, 147)},
      {"Work stopped", planets + Click(485, 230) + Click(40, 200) + PointAt(90, 147), BareClick(90, 147)},
      {"Demolition", planets + Click(520, 200) + PointAt(110, 203), BareClick(110, 203)},
      {"Design copied",
       Click(290, 8) + "move 450 270\ntick\ndown 450 270 2\ntick\nup 450 270 2\ntick 2\n" + PointAt(240, 145),
       BareClick(240, 145)},
      {"Rename", planets + Click(120, 34) + "key 80 shift\ntick\n", "key 13\n"},
      {"Research shares", Click(230, 8) + PointAt(300, 381), BareClick(300, 381)},
      {"Ships moved", Click(160, 8) + "move 244 174\ntick\ndown 244 174\ntick\nmove 34 64\ntick 2\n", "up 34 64\n"},
      {"Fleet order", Click(87, 305) + PointAt(164, 344), BareClick(164, 344)},
      {"Game loaded", Click(230, 8) + "key 116\n" + Click(412, 215) + Click(300, 381), "key 120\n"},
      {"Yard order cancelled", Click(160, 8) + Click(34, 64) + Click(450, 213) + PointAt(622, 134),
       BareClick(622, 134)},
  };
}

TEST_F(Undo, EachKindOfChangeIsTakenBackAndBroughtBack) {
  for (const Case& c : Cases()) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    Game& g = replay.GameState();
    Play(replay, "clock 36000\n" + c.setUp);
    if (g.OpenWindow == kWindowMessage) CloseWindow(g);
    g.Undo = UndoSteps{};  // what reaching the change took is not the case's
    const nlohmann::json before = Comparable(g);
    Play(replay, c.change);
    ASSERT_EQ(g.Undo.Back.size(), 1u) << c.what << ": one step";
    EXPECT_EQ(g.Undo.Back.back().What, c.what);
    CloseWindow(g);
    const nlohmann::json after = Comparable(g);
    ASSERT_NE(Differences(before, after), kNone) << c.what;

    PressCtrl(g, 'Z');
    EXPECT_EQ(g.MessageLine1, std::string("Undone: ") + c.what);
    EXPECT_EQ(Differences(Comparable(g), before), kNone) << c.what;
    PressCtrl(g, 'Y');
    EXPECT_EQ(g.MessageLine1, std::string("Redone: ") + c.what);
    EXPECT_EQ(Differences(Comparable(g), after), kNone) << c.what;
  }
}

TEST_F(Undo, AClickThatChangesNothingLeavesNoStep) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  // The queue's arrows with nothing to swap, and screens looked at.
  Play(replay, "clock 36000\n" + Click(90, 8) + Click(160, 8) + Click(230, 8));
  TakeUndoPicture(g, "Nothing");
  SettleChange(g);
  EXPECT_TRUE(g.Undo.Back.empty());
}

TEST_F(Undo, StepsGoBackOneByOneUpToTheLimitAndANewChangeDropsTheRedo) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  Play(replay, "clock 36000\n" + Click(230, 8));
  // The Chemistry lock box, locked and unlocked in turn; each click a step.
  for (int i = 0; i < kUndoSteps + 3; ++i) Play(replay, Click(24, 379));
  EXPECT_TRUE(g.Races[1].ResearchLocked[2]);
  ASSERT_EQ(g.Undo.Back.size(), static_cast<std::size_t>(kUndoSteps));
  // The oldest step kept is the game before the fourth click: three locks in.
  const nlohmann::json oldest = nlohmann::json::from_msgpack(g.Undo.Back.front().State);
  EXPECT_TRUE(oldest["Races"][1]["ResearchLocked"][2].get<bool>()) << "the three oldest steps are gone";

  PressCtrl(g, 'Z');
  EXPECT_EQ(g.MessageLine1, "Undone: Research lock");
  EXPECT_FALSE(g.Races[1].ResearchLocked[2]);
  PressCtrl(g, 'Z');
  EXPECT_TRUE(g.Races[1].ResearchLocked[2]);
  PressCtrl(g, 'Y');
  EXPECT_EQ(g.MessageLine1, "Redone: Research lock");
  EXPECT_FALSE(g.Races[1].ResearchLocked[2]);
  PressCtrl(g, 'Z', true);  // Ctrl+Shift+Z redoes too
  EXPECT_TRUE(g.Races[1].ResearchLocked[2]);
  PressCtrl(g, 'Y');
  EXPECT_EQ(g.MessageLine1, "Nothing to redo");
  PressCtrl(g, 'Z');
  ASSERT_EQ(g.Undo.Forward.size(), 1u);
  CloseWindow(g);
  Play(replay, Click(24, 379));
  EXPECT_TRUE(g.Undo.Forward.empty()) << "a new change drops what could be brought back";
}

TEST_F(Undo, WithNoStepLeftThereIsNothingToUndo) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  Play(replay, "clock 36000\n" + Click(230, 8) + Click(24, 379));
  PressCtrl(g, 'Z');
  PressCtrl(g, 'Z');
  EXPECT_EQ(g.MessageLine1, "Nothing to undo");
  EXPECT_FALSE(g.Races[1].ResearchLocked[2]);
}

TEST_F(Undo, TheEndOfTurnClearsTheSteps) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  Play(replay, "clock 36000\n" + Click(230, 8) + Click(300, 381) + Click(300, 381));
  ASSERT_EQ(g.Undo.Back.size(), 2u);
  PressCtrl(g, 'Z');
  ASSERT_EQ(g.Undo.Forward.size(), 1u);
  CloseWindow(g);
  Play(replay, Click(600, 8));
  EXPECT_EQ(g.Turn, 2);
  EXPECT_TRUE(g.Undo.Back.empty());
  EXPECT_TRUE(g.Undo.Forward.empty());
  PressCtrl(g, 'Z');
  EXPECT_EQ(g.MessageLine1, "Nothing to undo");
  EXPECT_EQ(g.Turn, 2);
}

TEST_F(Undo, WhileANameIsTypedTheKeysAreTheTextEntrys) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  Play(replay, "clock 36000\n" + Click(90, 8) + Click(120, 34));
  ASSERT_EQ(g.OpenWindow, kWindowTextEntry);
  PressCtrl(g, 'Z');
  EXPECT_EQ(g.OpenWindow, kWindowTextEntry);
  EXPECT_NE(g.MessageLine1, "Nothing to undo");
}

}  // namespace
}  // namespace astrel
