/*
 * Lets the player pick from a scrolling list: the arrows move WindowScroll, and letting go on a
 * row stores its HotIndex in ComponentFilter and closes the window.
 */
#include "windows/component_subtype_window.hpp"

#include "basic/scroll_step.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// The arrows step by one while held.
void HeldOnComponentSubType(Game& g, int id) {
  if (id == kHotSubTypeScrollDown) StepScroll(g.WindowScroll, +1);
  if (id == kHotSubTypeScrollUp) StepScroll(g.WindowScroll, -1);
}

bool ReleaseOnComponentSubType(Game& g, int id) {
  switch (id) {
    case kHotSubTypeRow:
      // HotIndex is taken as it stands, so the hit test must have set it for this row before the
      // release.
      g.ComponentFilter = g.HotIndex;
      CloseWindow(g);
      return true;
    case kHotSubTypeScrollDown: StepScroll(g.WindowScroll, +1); return true;
    case kHotSubTypeScrollUp: StepScroll(g.WindowScroll, -1); return true;
    default: return false;
  }
}

}  // namespace

const WindowTable kComponentSubTypeWindowTable = {
    .Held = HeldOnComponentSubType,
    .Release = ReleaseOnComponentSubType,
};

}  // namespace astrel
