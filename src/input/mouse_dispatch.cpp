#include "input/mouse_dispatch.hpp"

#include "input/click_actions.hpp"
#include "input/hit_test.hpp"
#include "input/press_actions.hpp"
#include "screens/screen.hpp"
#include "screens/window_layer.hpp"
#include "state/game.hpp"

namespace astrel {

void HandleMouseDown(Game& g) {
  // Drawing shows pressed looks by comparing its id with PressedArea.
  g.PressedArea = static_cast<Integer>(FindHotArea(g));
  StartPressAction(g, g.PressedArea);
}

void HandleHeldButton(Game& g) {
  if (g.MouseButton <= 0) return;
  // The hit test runs on every tick the button is held, so HotIndex follows
  // the pointer and a release can tell it has moved onto another object.
  const Integer pressed = g.PressedArea;
  RunHeldAction(g, FindHotArea(g));
  g.PressedArea = pressed;
}

void HandleMouseUp(Game& g) {
  // The screen the press began on, whichever the release shows.
  const ScreenTable* pressedOn = FindScreen(g.CurrentScreen);
  const int earlierHotIndex = g.HotIndex;
  const int id = FindHotArea(g);
  if (id == g.PressedArea) {
    RunReleaseAction(g, id, earlierHotIndex);
  } else {
    CompleteDrag(g, id);
  }
  if (pressedOn != nullptr && pressedOn->EndPress != nullptr) pressedOn->EndPress(g);
  g.PressedArea = 0;
}

void HandleWheel(Game& g, int notches) {
  if (notches == 0 || g.MouseButton > 0) return;
  if (g.OpenWindow != 0) {
    WindowWheel(g, notches);
    return;
  }
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Wheel != nullptr) shown->Wheel(g, notches);
}

}  // namespace astrel
