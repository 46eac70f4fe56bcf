#include "shell/shortcut_keys.hpp"

#include "input/key_clicks.hpp"
#include "screens/screen.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/key_codes.hpp"
#include "state/window_state.hpp"

namespace astrel {

namespace {

// The menu bar's buttons are 66 pixels wide from the canvas's left edge;
// a key presses the middle of its button.
constexpr int kMenuButtonWidth = 66;
constexpr int kMenuY = 8;
constexpr int kEndOfTurnX = 600;

void PressMenuButton(Game& g, int button) { ClickAt(g, kMenuButtonWidth * (button - 1) + kMenuButtonWidth / 2, kMenuY); }

void PressStepArrow(Game& g, bool next) {
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown == nullptr || shown->Steps == nullptr) return;
  const StepArrows& s = *shown->Steps;
  if (next) ClickIfThere(g, s.NextId, s.NextX, s.NextY);
  else ClickIfThere(g, s.PreviousId, s.PreviousX, s.PreviousY);
}

}  // namespace

bool HandleShortcutKey(Game& g, int keyCode, bool /*shift*/, bool ctrl, bool alt) {
  // Ctrl and Alt with a key belong to the window and to other commands.
  if (ctrl || alt) return false;
  // A key in the middle of a click or a drag would cut it short.
  if (g.MouseButton > 0) return false;
  if (keyCode >= '1' && keyCode <= '7') {
    PressMenuButton(g, keyCode - '0');
    return true;
  }
  switch (keyCode) {
    case kKeyEnter: ClickAt(g, kEndOfTurnX, kMenuY); return true;
    case kKeyEscape:
      if (g.OpenWindow != 0) CloseWindow(g);
      return true;
    case kKeyPageUp: PressStepArrow(g, false); return true;
    case kKeyPageDown: PressStepArrow(g, true); return true;
    default: return false;
  }
}

}  // namespace astrel
