#include "windows/ship_size_window.hpp"

#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

bool ReleaseOnShipSize(Game& g, int id) {
  switch (id) {
    case kHotShipSizeScrollDown:
    // The arrow areas are reported as handled, but WindowScroll does not move.
    case kHotShipSizeScrollUp: return true;
    case kHotShipSizeRow:
      // The size is set while this window is still open, so a changed OpenWindow afterwards shows
      // that another window took its place.
      SetDesignSize(g, g.HotIndex);
      // A message the order opened to say why it was refused stays.
      if (g.OpenWindow == kWindowShipSize) CloseWindow(g);
      return true;
    default: return false;
  }
}

}  // namespace

const WindowTable kShipSizeWindowTable = {
    .Release = ReleaseOnShipSize,
};

}  // namespace astrel
