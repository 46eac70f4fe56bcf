/*
 * Passes drawing, hit testing and wheel turns to the window named by g.OpenWindow. The table is
 * looked up afresh on every call, so a change of OpenWindow takes effect with the next one and
 * nothing is cached here. A table may leave a handler null, and the call then does nothing or
 * reports kHotNone.
 */
#include "screens/window_layer.hpp"

#include "screens/design/component_subtype_window.hpp"
#include "screens/design/design_options_window.hpp"
#include "screens/design/ship_size_window.hpp"
#include "screens/planet/building_subtype_window.hpp"
#include "screens/starmap/pick_window.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/colonise_window.hpp"
#include "windows/help_page.hpp"
#include "windows/message_window.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {

// A new window kind needs a case here; without one it is neither drawn nor hit. The tables are
// objects with static names, so callers must not delete the result.
const WindowTable* FindWindow(int kind) {
  switch (kind) {
    case kWindowPick: return &kPickWindowTable;
    case kWindowDesignOptions: return &kDesignOptionsWindowTable;
    case kWindowComponentSubType: return &kComponentSubTypeWindowTable;
    case kWindowMessage: return &kMessageWindowTable;
    case kWindowTextEntry: return &kTextEntryWindowTable;
    case kWindowShipSize: return &kShipSizeWindowTable;
    case kWindowColonise: return &kColoniseWindowTable;
    case kWindowBuildingSubType: return &kBuildingSubTypeWindowTable;
    case kWindowHelp: return &kHelpPageTable;
    default: return nullptr;
  }
}

void DrawWindowLayer(Game& g) {
  const WindowTable* open = FindWindow(g.OpenWindow);
  if (open != nullptr && open->Draw != nullptr) open->Draw(g);
}

int WindowHitTest(Game& g) {
  const WindowTable* open = FindWindow(g.OpenWindow);
  return open != nullptr && open->HitTest != nullptr ? open->HitTest(g) : kHotNone;
}

void WindowWheel(Game& g, int notches) {
  const WindowTable* open = FindWindow(g.OpenWindow);
  if (open != nullptr && open->Wheel != nullptr) open->Wheel(g, notches);
}

}  // namespace astrel
