/*
 * Runs an in-place rename: the current name is copied into an edit buffer held in Game, keys
 * change that buffer, and the result is written back to the planet, ship design, fleet or ship it
 * came from. StartRename must run first, since it fills the buffer, the target, the box position
 * and the caret that the key handling and the drawing read. Until Enter stores it, the edited text
 * lives apart from the real name, so Escape only has to close the window.
 */
#include "windows/text_entry_window.hpp"

#include <algorithm>
#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "state/game.hpp"
#include "state/key_codes.hpp"
#include "state/planet_index.hpp"
#include "state/window_state.hpp"
#include "windows/name_boxes.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

constexpr int kBoxCellX = 223;
constexpr int kBoxCellY = 193;
constexpr int kCaretWidth = 2;
constexpr int kCaretHeight = 11;

// Planet, fleet and ship targets are checked before they index an array, and a bad one gives an
// empty text. A design ignores the target and reads ship slot 0.
std::string NameToEdit(const Game& g, int kind, int target) {
  switch (kind) {
    case kRenamePlanet: return IsPlanet(g, target) ? g.Planets[target].Name.Trimmed() : "";
    case kRenameDesign: return g.Ships[0].Name.Trimmed();
    case kRenameFleet: return IsFleetSlot(target) ? g.Fleets[target].Name.Trimmed() : "";
    case kRenameShip: return IsShipSlot(target) ? g.Ships[target].Name.Trimmed() : "";
    default: return "";
  }
}

bool IsNameCharacter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ';
}

bool HandleEditingKey(Game& g, int keyCode) {
  const int cursor = g.InputCursor;
  switch (keyCode) {
    case kKeyBackspace:
      // With "Mars" and the cursor at 2, the "a" goes and the cursor drops to 1. At 0 or past the
      // end nothing is erased, yet the key still counts as handled.
      if (cursor > 0 && cursor <= static_cast<int>(g.InputText.size())) {
        g.InputText.erase(static_cast<std::size_t>(cursor - 1), 1);
        g.InputCursor = static_cast<Integer>(cursor - 1);
        g.InputLength = static_cast<Integer>(g.InputText.size());
      }
      return true;
    case kKeyEnter:
      // Called while the old name still stands; CommitRename does not call it itself.
      ChangeComing(g, "Rename");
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
  // Key code 65 without modifiers becomes 97, a small "a". The caller sees the changed code, but
  // at full length the early return leaves it as it was.
  if (keyCode >= 65 && keyCode <= 94 && !shift && !ctrl && !alt) keyCode += 32;
  if (!IsNameCharacter(keyCode)) return;
  // Clamps the insertion point into the text, as std::string::insert throws past the end: a cursor
  // of 9 in a five-letter name inserts at 5 and ends at 6.
  const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(g.InputCursor, 0)),
                                               g.InputText.size());
  g.InputText.insert(at, 1, static_cast<char>(keyCode));
  g.InputCursor = static_cast<Integer>(at + 1);
  g.InputLength = static_cast<Integer>(g.InputText.size());
}

}  // namespace

bool TextEntryKey(Game& g, int& keyCode, bool shift, bool ctrl, bool alt) {
  if (HandleEditingKey(g, keyCode)) return true;
  TypeCharacter(g, keyCode, shift, ctrl, alt);
  return false;
}

void CommitRename(Game& g) {
  const std::string& name = g.InputText;
  const int target = g.RenameTarget;
  switch (g.RenameKind) {
    case kRenamePlanet:
      if (IsPlanet(g, target)) g.Planets[target].Name = name;
      break;
    case kRenameDesign: {
      g.Ships[0].Name = name;
      // The design whose figures the scratch ship holds.
      for (int r = 1; r <= kMaxRaces; ++r)
        for (int d = 1; d <= kDesignSlots; ++d)
          if (g.Ships[0].FiguresKey == d + 12 * r - 12) g.ShipDesigns[r][d].Name = name;
      break;
    }
    case kRenameFleet:
      if (IsFleetSlot(target)) g.Fleets[target].Name = name;
      break;
    case kRenameShip:
      if (IsShipSlot(target)) g.Ships[target].Name = name;
      break;
    default:
      break;
  }
  // Closes the window even when the target failed its check and nothing was stored.
  g.OpenWindow = 0;
}

void StartRename(Game& g, int kind, int target, const Rect& box) {
  g.InputText = NameToEdit(g, kind, target);
  OpenWindow(g, kWindowTextEntry);
  g.RenameKind = static_cast<Integer>(kind);
  g.RenameTarget = WrapInteger(target);
  g.InputBoxX = WrapInteger(box.X);
  g.InputBoxY = WrapInteger(box.Y);
  g.InputLength = g.InputCursor = static_cast<Integer>(g.InputText.size());
}

TextEntryPlace TextEntryPosition(const Game& g) { return {g.InputBoxX, g.InputBoxY}; }

void DrawNameBox(Game& g, int x, int y) {
  Blit(g.Screen, x, y, kNameBoxWidth, kNameBoxHeight, g.MainBut, kBoxCellX, kBoxCellY, BlitMode::Copy);
}

void DrawTextEntryWindow(Game& g) {
  Surface& s = g.Screen;
  const TextEntryPlace at = TextEntryPosition(g);
  DrawNameBox(g, at.X, at.Y);
  // The caret never stands outside the text, whatever the numbers say.
  const std::size_t caret =
      static_cast<std::size_t>(std::clamp<int>(g.InputCursor, 0, static_cast<int>(g.InputText.size())));
  const std::string before = g.InputText.substr(0, caret);
  SetTextPos(s, at.X + 2, at.Y);
  PrintTextNoNewline(g, s, before);
  const int beforeWidth = TextWidth(g, s, before);
  // The caret blinks on the parity of the tick count over eight: tick 16 gives 2 and shows it,
  // tick 24 gives 3 and hides it.
  if (CLng(static_cast<double>(g.TickCount) / 8) % 2 == 0) {
    Blit(s, CInt(at.X + beforeWidth + 1.0), at.Y + 1, kCaretWidth, kCaretHeight, g.MainBut, 0, 0,
         BlitMode::Copy);
  }
  if (g.InputCursor < g.InputLength && caret < g.InputText.size()) {
    // The text after the caret starts 2 pixels further right than it would in one run, leaving
    // room for the caret.
    SetTextPos(s, at.X + 2 + beforeWidth + 2, at.Y);
    PrintTextNoNewline(g, s, g.InputText.substr(caret));
  }
}

// Clicks below the menu bar do nothing while a name is being typed.
const WindowTable kTextEntryWindowTable = {
    .Draw = DrawTextEntryWindow,
};

}  // namespace astrel
