#include "input/hit_test.hpp"

#include "input/menu_bar.hpp"
#include "screens/screen.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "input/window_layer.hpp"

namespace astrel {

int HitTestScreenArea(Game& g) {
  if (g.OpenWindow != 0) return WindowHitTest(g);
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  return shown != nullptr && shown->HitTest != nullptr ? shown->HitTest(g) : kHotNone;
}

int FindHotArea(Game& g) {
  // The help page takes every click, the menu bar's too, and goes with it.
  if (g.OpenWindow == kWindowHelp) return WindowHitTest(g);
  const int id = MenuBarHitTest(g);
  return id != kHotNone ? id : HitTestScreenArea(g);
}

}  // namespace astrel
