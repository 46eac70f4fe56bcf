#include "shell/keyboard.hpp"

#include <string>

#include "shell/save_commands.hpp"
#include "shell/shortcut_keys.hpp"
#include "state/game.hpp"
#include "windows/help_page.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {
namespace {

constexpr std::string_view kDebugWord = "QUIRK";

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
      if (keyCode == kKeyF5) QuickSave(g);
      else QuickLoad(g);
    }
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

void OnKeyUp(Game& g) { g.LastKey = 0; }

}  // namespace astrel
