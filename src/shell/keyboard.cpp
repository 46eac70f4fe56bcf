#include "shell/keyboard.hpp"

#include <string>

#include "shell/save_commands.hpp"
#include "shell/shortcut_keys.hpp"
#include "shell/undo_commands.hpp"
#include "state/game.hpp"
#include "windows/help_page.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {
namespace {

constexpr std::string_view kDebugWord = "QUIRK";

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

void KeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt) {
  g.Hover.Armed = false;
  // Any key closes the help page, and does nothing else.
  if (g.OpenWindow == kWindowHelp) {
    CloseWindow(g);
    return;
  }
  if (keyCode == kKeyF1) {
    // Not typed as the letter its code shares while a name is typed.
    if (g.OpenWindow != kWindowTextEntry) OpenHelpPage(g);
    return;
  }
  if (keyCode == kKeyF5 || keyCode == kKeyF9) {
    // Not while a name is being typed, which the message would throw away;
    // and never typed as the letters their codes share.
    if (g.OpenWindow != kWindowTextEntry) {
      if (keyCode == kKeyF9) ChangeComing(g, "Game loaded");
      if (keyCode == kKeyF5) QuickSave(g);
      else QuickLoad(g);
    }
    return;
  }
  // Ctrl+Z takes the last change back, Ctrl+Y or Ctrl+Shift+Z brings it back;
  // while a name is typed they are the text entry's.
  if (ctrl && !alt && g.OpenWindow != kWindowTextEntry && (keyCode == 'Z' || keyCode == 'Y')) {
    if (keyCode == 'Z' && !shift) UndoLastChange(g);
    else RedoChange(g);
    return;
  }
  if (g.OpenWindow == kWindowTextEntry) {
    if (TextEntryKey(g, keyCode, shift, ctrl, alt)) return;
  } else if (HandleShortcutKey(g, keyCode, shift, ctrl, alt)) {
    g.LastKey = static_cast<Integer>(keyCode);
    return;
  }
  CollectDebugLetter(g, keyCode);
  g.LastKey = static_cast<Integer>(keyCode);
}

}  // namespace

void OnKeyDown(Game& g, int keyCode, bool shift, bool ctrl, bool alt) {
  KeyDown(g, keyCode, shift, ctrl, alt);
  SettleChange(g);
}

void OnKeyUp(Game& g) { g.LastKey = 0; }

}  // namespace astrel
