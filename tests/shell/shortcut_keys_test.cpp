// The keys that stand for clicks do what their clicks do.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "replay/replay.hpp"
#include "save/state_dump.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// Plays a script from a new game and returns its state without the members that depend on how a
// command was given, such as the pointer, the last key and the area pressed. What is left can be
// compared between a key and a click. MouseButton stays in, so a script has to release what it
// presses.
nlohmann::json Play(const std::string& script) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  nlohmann::json dump = DumpGame(replay.GameState());
  for (const char* pointer : {"MouseX", "MouseY", "MouseOldX", "MouseOldY", "MouseOldButton", "HotIndex",
                              "PressedArea", "LastKey"})
    dump.erase(pointer);
  return dump;
}

std::string Click(int x, int y) {
  // The line break is part of the text, so each of the three commands ends its own line.
  const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
  return "move " + at + "down " + at + "up " + at;
}

// A fixed clock keeps separate plays comparable, and the pointer is parked at 300 200 so that
// later frames are drawn with it in the same place. The screens below park it there again after
// their click.
const std::string kStart = "clock 36000\nmove 300 200\ntick\n";
const std::string kPlanetScreen = kStart + Click(90, 8) + "tick\nmove 300 200\n";
const std::string kFleetScreen = kStart + Click(160, 8) + "tick\nmove 300 200\n";
const std::string kBellisSelected = kStart + Click(54, 214) + "tick\nmove 300 200\n";

// Plays each case three times from a new game: set-up only, set-up with the key, and set-up with
// the click. Key and click must end in the same state.
TEST(ShortcutKeys, EachKeyDoesWhatItsClickDoes) {
  const struct {
    const char* name;
    std::string setUp, key, click;
  } cases[] = {
      {"1 star map", kPlanetScreen, "key 49", Click(33, 8)},
      {"2 planets", kStart, "key 50", Click(99, 8)},
      {"3 fleets", kStart, "key 51", Click(165, 8)},
      {"4 research", kStart, "key 52", Click(231, 8)},
      {"5 design", kStart, "key 53", Click(297, 8)},
      {"6 reports", kStart, "key 54", Click(363, 8)},
      {"7 combat", kStart, "key 55", Click(429, 8)},
      {"Enter", kStart, "key 13", Click(600, 8)},
      {"Enter with a message", kStart + "key 116\n", "key 13", Click(600, 8)},
      {"Page Down, next planet", kPlanetScreen, "key 34", Click(203, 34)},
      {"Page Up, previous planet", kPlanetScreen, "key 33", Click(66, 34)},
      {"Page Down, next fleet", kFleetScreen, "key 34", Click(200, 27)},
      {"Page Up, previous fleet", kFleetScreen, "key 33", Click(16, 27)},
      {"Page Down, the star map's next", kBellisSelected, "key 34", Click(623, 81)},
      {"Page Up, the star map's previous", kBellisSelected, "key 33", Click(505, 81)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const nlohmann::json before = Play(c.setUp + "tick\n");
    // Both plays end with the pointer at the same spot and one tick, so a difference can come only
    // from the key or the click itself.
    const nlohmann::json byKey = Play(c.setUp + c.key + "\nkeyup\nmove 300 200\ntick\n");
    const nlohmann::json byClick = Play(c.setUp + c.click + "\nmove 300 200\ntick\n");
    // Without this check a click that misses its button would pass, as long as the key did nothing
    // either.
    EXPECT_NE(nlohmann::json::diff(before, byClick), nlohmann::json::array()) << "the click should do something";
    EXPECT_EQ(nlohmann::json::diff(byClick, byKey), nlohmann::json::array());
  }
}

TEST(ShortcutKeys, EscapeClosesThePopUpWindow) {
  // Key 116 is used here to bring up a message window; the assertion makes sure there is something
  // for Escape to close.
  const nlohmann::json shown = Play(kStart + "key 116\ntick\n");
  ASSERT_EQ(shown["OpenWindow"], kWindowMessage);
  EXPECT_EQ(Play(kStart + "key 116\ntick\nkey 27\ntick\n")["OpenWindow"], 0);
}

TEST(ShortcutKeys, KeepTheirMeaningInTheTextEntryAndWithCtrlOrAlt) {
  // Typing a name: the digits are typed, Enter keeps the name.
  const std::string renaming = kPlanetScreen + Click(130, 34) + "tick\n";
  // Nine Backspaces remove the old name, then 50 and 51 type 2 and 3, and 13 is Enter. The blank
  // expected after "23" is padding and shows that nothing of the old name is left.
  const nlohmann::json typed = Play(renaming + "key 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                                               "key 8\nkey 50\nkey 51\nkey 13\ntick\n");
  // Taken as shortcuts, the digits would have changed the screen and Enter would have ended the
  // turn.
  EXPECT_EQ(typed["CurrentScreen"], 2);
  EXPECT_EQ(typed["Turn"], 1);
  EXPECT_EQ(typed["Planets"][1]["Name"].get<std::string>().substr(0, 3), "23 ");
  // Alt+Enter and Ctrl with a digit are not the menu's.
  const nlohmann::json modified = Play(kStart + "key 13 alt\nkey 50 ctrl\ntick\n");
  EXPECT_EQ(modified["Turn"], 1);
  EXPECT_EQ(modified["CurrentScreen"], 1);
}

TEST(HelpPage, OpensByF1OrTheMarkAndAnyClickOrKeyClosesItDoingNothingElse) {
  const nlohmann::json byKey = Play(kStart + "key 112\ntick\n");
  EXPECT_EQ(byKey["OpenWindow"], kWindowHelp);
  EXPECT_EQ(Play(kStart + Click(551, 8) + "\ntick\n")["OpenWindow"], kWindowHelp);
  // A key closes it and is not taken as its own meaning: 2 shows no planet.
  const nlohmann::json keyed = Play(kStart + "key 112\ntick\nkey 50\ntick\n");
  EXPECT_EQ(keyed["OpenWindow"], 0);
  EXPECT_EQ(keyed["CurrentScreen"], 1);
  // A click closes it, the menu bar's too, and is not taken as the button's.
  const nlohmann::json clicked = Play(kStart + "key 112\ntick\n" + Click(600, 8) + "\ntick\n");
  EXPECT_EQ(clicked["OpenWindow"], 0);
  EXPECT_EQ(clicked["Turn"], 1);
  // While a name is typed F1 types nothing and opens nothing.
  const std::string renaming = kPlanetScreen + Click(130, 34) + "tick\n";
  const nlohmann::json typing = Play(renaming + "key 112\ntick\n");
  EXPECT_EQ(typing["OpenWindow"], kWindowTextEntry);
  // Compared with the same script without F1, so the test does not depend on the text the entry
  // opens with.
  EXPECT_EQ(typing["InputText"], Play(renaming + "tick\n")["InputText"]);
}

}  // namespace
}  // namespace astrel
