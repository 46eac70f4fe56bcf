#include "input/hit_test.hpp"

#include "draw/screen_switches.hpp"
#include "input/hot_areas.hpp"
#include "input/menu_bar.hpp"
#include "screens/starmap/starmap_hit_test.hpp"
#include "state/game.hpp"
#include "windows/window_layer.hpp"

namespace astrel {

namespace {

int ScreenHitTest(Game& g) {
  switch (g.CurrentScreen) {
    case kStarMapScreen:
      return StarMapHitTest(g, true);
    default:
      // Each screen answers here with its own hit test once it has hot
      // areas; the combat screen never has any.
      return kHotNone;
  }
}

}  // namespace

int HitTestScreenArea(Game& g) {
  if (g.OpenWindow != 0) return WindowHitTest(g);
  return ScreenHitTest(g);
}

int FindHotArea(Game& g) {
  const int id = MenuBarHitTest(g);
  return id != kHotNone ? id : HitTestScreenArea(g);
}

}  // namespace astrel
