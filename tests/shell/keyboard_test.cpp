/*
 * Feeds key codes to OnKeyDown and OnKeyUp and checks the three things a key can touch: the
 * progress of the debug word, the key counted as held, and the text entry with its caret.
 * CommitRename, which stores the typed text under the name of the chosen subject, is reached
 * through Enter and also called directly. The text entry takes keys only while OpenWindow is
 * kWindowTextEntry, so helpers and cases set that field before pressing anything.
 */
#include "shell/keyboard.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/game.hpp"

namespace astrel {
namespace {

struct Key {
  int code;
  bool shift = false;
};

std::unique_ptr<Game> FreshGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  return g;
}

// Releases each key before the next is pressed, so LastKey is cleared between letters and the
// debug word has to be gathered somewhere else, in DebugKeys.
void Press(Game& g, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    OnKeyDown(g, k.code, k.shift, false, false);
    OnKeyUp(g);
  }
}

// The character itself serves as the key code, which holds for capital letters and digits;
// lower-case letters in a word would stand for other keys.
std::vector<Key> Letters(const std::string& word, bool shift = false) {
  std::vector<Key> keys;
  for (char c : word) keys.push_back({c, shift});
  return keys;
}

struct DebugWordCase {
  const char* typed;
  bool textEntryOpen;
  bool shift;
  bool expected;
};

// Each case gets a game of its own, since letters gathered by one case would otherwise count
// towards the next.
TEST(DebugWord, SetsDebugModeOnlyForTheWholeWordInOrder) {
  const DebugWordCase cases[] = {
      {"QUIRK", false, false, true},
      {"QUIRK", false, true, true},
      {"QXUIZRK1", false, false, true},  // keys that are not letters of the word leave it alone
      {"QUQUIRK", false, false, true},   // the first letter restarts the word
      {"QUIRUK", false, false, false},   // a repeated letter spoils it
      {"QUIR", false, false, false},
      {"KRIUQ", false, false, false},
      {"QUIRK", true, false, false},  // lower-cased while typing a name
      {"QUIRK", true, true, true},    // with Shift the capitals count
  };
  for (const auto& c : cases) {
    auto g = FreshGame();
    if (c.textEntryOpen) g->OpenWindow = kWindowTextEntry;
    Press(*g, Letters(c.typed, c.shift));
    EXPECT_EQ(g->DebugMode, c.expected) << c.typed << (c.textEntryOpen ? " while typing a name" : "");
  }
}

TEST(KeyHeld, LastKeyIsTheKeyPressedUntilAnyKeyIsReleased) {
  auto g = FreshGame();
  OnKeyDown(*g, kKeyShift, true, false, false);
  EXPECT_EQ(g->LastKey, kKeyShift);
  OnKeyDown(*g, 'A', true, false, false);
  OnKeyUp(*g);
  EXPECT_EQ(g->LastKey, 0);  // Shift is still held, but the next click is no Shift click
  OnKeyDown(*g, kKeyEscape, false, false, false);
  EXPECT_EQ(g->LastKey, kKeyEscape);
  EXPECT_EQ(g->OpenWindow, 0);
}

// InputLength and InputCursor are stored apart from InputText, so all three must be set together.
// The cursor counts the characters to the left of the caret: 1 in "Trra" stands between T and r.
std::unique_ptr<Game> TypingName(const std::string& text, int cursor) {
  auto g = FreshGame();
  g->OpenWindow = kWindowTextEntry;
  g->InputText = text;
  g->InputLength = static_cast<Integer>(text.size());
  g->InputCursor = static_cast<Integer>(cursor);
  return g;
}

TEST(TextEntry, LettersAreLowerCasedAndInsertedAtTheCaret) {
  auto g = TypingName("Trra", 1);
  OnKeyDown(*g, 'E', false, false, false);
  EXPECT_EQ(g->InputText, "Terra");
  EXPECT_EQ(g->InputCursor, 2);
  // From "Terra" with the caret at 2, the X, 7 and space go in one after the other to give "TeX7
  // rra", eight characters; code 190 adds nothing.
  OnKeyDown(*g, 'X', true, false, false);
  OnKeyDown(*g, '7', false, false, false);
  OnKeyDown(*g, kKeySpace, false, false, false);
  OnKeyDown(*g, 190, false, false, false);  // a character that is not part of a name
  EXPECT_EQ(g->InputText, "TeX7 rra");
  EXPECT_EQ(g->InputLength, 8);
}

TEST(TextEntry, EditingKeysAtTheEdgesChangeNothing) {
  auto g = TypingName("Ab", 0);
  OnKeyDown(*g, kKeyBackspace, false, false, false);
  OnKeyDown(*g, kKeyLeft, false, false, false);
  EXPECT_EQ(g->InputText, "Ab");
  EXPECT_EQ(g->InputCursor, 0);
  g->InputCursor = 2;
  OnKeyDown(*g, kKeyRight, false, false, false);
  EXPECT_EQ(g->InputCursor, 2);
  OnKeyDown(*g, kKeyBackspace, false, false, false);
  EXPECT_EQ(g->InputText, "A");
  EXPECT_EQ(g->InputCursor, 1);
  EXPECT_EQ(g->LastKey, 0) << "editing keys do not count as the key held";
}

// Refusing the character stops only the insertion: the key is still recorded in LastKey and
// gathered for the debug word.
TEST(TextEntry, TheTwentySixthCharacterIsRefusedButStillCountsAsTheKey) {
  const std::string full(kMaxNameLength, 'a');
  auto g = TypingName(full, kMaxNameLength);
  OnKeyDown(*g, 'Q', true, false, false);
  EXPECT_EQ(g->InputText, full);
  EXPECT_EQ(g->LastKey, 'Q');
  EXPECT_EQ(g->DebugKeys.Trimmed(), "Q");
}

TEST(TextEntry, EnterStoresTheNameAndEscapeDropsIt) {
  auto g = TypingName("New Terra", 9);
  g->Planets.resize(3);
  g->CurrentPlanet = 2;
  g->RenameKind = 1;
  g->RenameTarget = 2;
  // Escape leaves InputText as it was, so reopening the window and pressing Enter below stores the
  // same text without typing it again.
  OnKeyDown(*g, kKeyEscape, false, false, false);
  EXPECT_EQ(g->OpenWindow, 0);
  EXPECT_EQ(g->Planets[2].Name.Trimmed(), "");
  g->OpenWindow = kWindowTextEntry;
  OnKeyDown(*g, kKeyEnter, false, false, false);
  EXPECT_EQ(g->OpenWindow, 0);
  // Stored names are padded with blanks to a fixed width: 9 characters and 16 blanks make 25.
  // Trimmed drops the padding.
  EXPECT_EQ(g->Planets[2].Name.Stored(), "New Terra" + std::string(16, ' '));
}

TEST(CommitRename, NamesTheDesignWhoseFiguresTheScratchShipHolds) {
  auto g = FreshGame();
  g->InputText = "Lancer";
  g->RenameKind = 2;
  // The key is slot + 12 * race - 12, so race 1 with slot 3 gives 3, and race 2 with slot 3 would
  // give 15. CommitRename has to work back from it to the race and the slot.
  g->Ships[0].FiguresKey = 3 + 12 * 1 - 12;  // race 1, slot 3
  CommitRename(*g);
  EXPECT_EQ(g->ShipDesigns[1][3].Name.Trimmed(), "Lancer");
  EXPECT_EQ(g->Ships[0].Name.Trimmed(), "Lancer");
  EXPECT_EQ(g->ShipDesigns[1][2].Name.Trimmed(), "");
}

TEST(CommitRename, OutOfRangeSubjectsStoreNothing) {
  auto g = FreshGame();
  g->InputText = "Nobody";
  g->OpenWindow = kWindowTextEntry;
  // Kind 1 gets planet 5 of none, kind 3 the negative target -3, and kinds 4 and 9 get 0. The
  // window must close although nothing is stored.
  for (int kind : {1, 3, 4, 9}) {
    g->RenameKind = static_cast<Integer>(kind);
    // No planets in this game; the ships at a planet, not a fleet; no ship.
    g->RenameTarget = static_cast<Integer>(kind == 1 ? 5 : kind == 3 ? -3 : 0);
    CommitRename(*g);
    EXPECT_EQ(g->OpenWindow, 0);
  }
  EXPECT_EQ(g->Ships[0].Name.Trimmed(), "");
}

}  // namespace
}  // namespace astrel
