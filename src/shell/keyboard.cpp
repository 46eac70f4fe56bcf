/*
 * Routes key presses: F5 and F9 save and load, and in the text entry window keys edit InputText.
 * InputCursor counts the characters left of the cursor, and InputLength is set to the text's size
 * after each edit. Editing keys end in HandleEditingKey, while typed characters also go on to the
 * debug word and LastKey. Enter hands the text to CommitRename, which picks the target by
 * RenameKind.
 */
#include "shell/keyboard.hpp"

#include <algorithm>
#include <string>

#include "basic/str.hpp"
#include "shell/save_commands.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {
namespace {

constexpr std::string_view kDebugWord = "QUIRK";

bool IsNameCharacter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ';
}

// Returns true when the key was an editing key, which ends the key's handling.
bool HandleEditingKey(Game& g, int keyCode) {
  const int cursor = g.InputCursor;
  switch (keyCode) {
    case kKeyBackspace:
      // With "abc" and the cursor at 2, this removes b and leaves the cursor at 1. At 0 nothing
      // lies to its left.
      if (cursor > 0 && cursor <= static_cast<int>(g.InputText.size())) {
        g.InputText.erase(static_cast<std::size_t>(cursor - 1), 1);
        g.InputCursor = static_cast<Integer>(cursor - 1);
        g.InputLength = static_cast<Integer>(g.InputText.size());
      }
      return true;
    case kKeyEnter:
      CommitRename(g);
      return true;
    case kKeyEscape:
      g.OpenWindow = 0;
      return true;
    case kKeyLeft:
      if (cursor > 0) g.InputCursor = static_cast<Integer>(cursor - 1);
      return true;
    case kKeyRight:
      if (cursor < g.InputLength) g.InputCursor = static_cast<Integer>(cursor + 1);
      return true;
    default:
      return false;
  }
}

void TypeCharacter(Game& g, int& keyCode, bool shift, bool ctrl, bool alt) {
  if (g.InputLength >= kMaxNameLength) return;
  // Letter keys arrive as capital codes: A is 65, and becomes 97 without modifiers. Codes 91 to 94
  // become 123 to 126, which IsNameCharacter refuses. keyCode is a reference, so OnKeyDown passes
  // on the lowered code.
  if (keyCode >= 65 && keyCode <= 94 && !shift && !ctrl && !alt) keyCode += 32;
  if (!IsNameCharacter(keyCode)) return;
  // Brings the cursor between 0 and the text's size, since insert throws beyond the end.
  const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(g.InputCursor, 0)),
                                               g.InputText.size());
  g.InputText.insert(at, 1, static_cast<char>(keyCode));
  g.InputCursor = static_cast<Integer>(at + 1);
  g.InputLength = static_cast<Integer>(g.InputText.size());
}

// The first letter starts the word afresh, its other letters are appended, and other keys change
// nothing. Q, U, A, I, R, K therefore still matches, while Q, I, U needs a new Q.
void CollectDebugLetter(Game& g, int keyCode) {
  if (keyCode < 0 || keyCode > 255) return;
  const char c = static_cast<char>(keyCode);
  if (c == kDebugWord.front()) {
    g.DebugKeys = std::string(1, c);
  } else if (kDebugWord.find(c) != std::string_view::npos) {
    g.DebugKeys = g.DebugKeys.Trimmed() + c;
  }
  if (g.DebugKeys.Trimmed() == kDebugWord) g.DebugMode = true;
}

}  // namespace

void OnKeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt) {
  if (keyCode == kKeyF5 || keyCode == kKeyF9) {
    // Not while a name is being typed, which the message would throw away;
    // and never typed as the letters their codes share.
    if (g.OpenWindow != kWindowTextEntry) {
      if (keyCode == kKeyF5) QuickSave(g);
      else QuickLoad(g);
    }
    return;
  }
  if (g.OpenWindow == kWindowTextEntry) {
    if (HandleEditingKey(g, keyCode)) return;
    TypeCharacter(g, keyCode, shift, ctrl, alt);
  }
  CollectDebugLetter(g, keyCode);
  g.LastKey = static_cast<Integer>(keyCode);
}

void OnKeyUp(Game& g) { g.LastKey = 0; }

void CommitRename(Game& g) {
  const std::string& name = g.InputText;
  // A target index out of range stores nothing, yet the window closes all the same.
  switch (g.RenameKind) {
    case 1:
      if (IsPlanet(g, g.CurrentPlanet))
        g.Planets[g.CurrentPlanet].Name = name;
      break;
    case 2: {
      // Key 15 is design 3 of race 2: 3 + 24 - 12. A key of 0 matches no design, as the smallest
      // is 1.
      g.Ships[0].Name = name;
      // The design whose figures the scratch ship holds.
      for (int r = 1; r <= kMaxRaces; ++r)
        for (int d = 1; d <= kDesignSlots; ++d)
          if (g.Ships[0].FiguresKey == d + 12 * r - 12) g.ShipDesigns[r][d].Name = name;
      break;
    }
    case 3:
      if (g.MapFleet >= 1 && g.MapFleet <= kMaxFleets) g.Fleets[g.MapFleet].Name = name;
      break;
    case 4:
      if (g.SelectedShip >= 1 && g.SelectedShip <= kMaxShips) g.Ships[g.SelectedShip].Name = name;
      break;
    default:
      break;
  }
  g.OpenWindow = 0;
}

}  // namespace astrel
