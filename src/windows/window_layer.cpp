#include "windows/window_layer.hpp"

#include "input/hot_areas.hpp"
#include "state/game.hpp"
#include "windows/message_window.hpp"
#include "windows/pick_window.hpp"
#include "windows/window_state.hpp"

namespace astrel {

// Every window kind has one case in each switch: its drawing and its hit
// test. Kinds without a case draw nothing and take no clicks.
void DrawWindowLayer(Game& g) {
  switch (g.OpenWindow) {
    case kWindowPick:
      DrawPickWindow(g);
      break;
    case kWindowMessage:
      DrawMessageWindow(g);
      break;
    default:
      break;
  }
}

int WindowHitTest(Game& g) {
  switch (g.OpenWindow) {
    case kWindowPick:
      return PickWindowHitTest(g);
    case kWindowMessage:
      return kHotMessage;
    default:
      return kHotNone;
  }
}

}  // namespace astrel
