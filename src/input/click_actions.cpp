#include "input/click_actions.hpp"

#include "basic/numbers.hpp"
#include "draw/screen_switches.hpp"
#include "input/hot_areas.hpp"
#include "input/order_click_actions.hpp"
#include "rules/designs.hpp"
#include "screens/starmap/starmap_actions.hpp"
#include "state/game.hpp"
#include "turn/end_of_turn.hpp"
#include "windows/window_state.hpp"

namespace astrel {

namespace {

void Step(Integer& value, int by) { value = WrapInteger(static_cast<long long>(value) + by); }

bool RunMenuAction(Game& g, int id) {
  switch (id) {
    case kHotStarMapButton: ShowStarMap(g); return true;
    case kHotPlanetButton: ShowPlanetScreen(g); return true;
    case kHotFleetButton: ShowFleetScreen(g); return true;
    case kHotResearchButton: ShowResearchScreen(g); return true;
    case kHotDesignButton: ShowDesignScreen(g); return true;
    case kHotReportsButton: ShowReportsScreen(g); return true;
    case kHotCombatButton: ShowCombatScreen(g); return true;
    case kHotIdleButton: return true;
    case kHotEndOfTurn:
      // No window survives into the new turn.
      CloseWindow(g);
      EndOfTurn(g);
      return true;
    default: return false;
  }
}

bool RunStarMapAction(Game& g, int id, int earlierHotIndex) {
  switch (id) {
    case kHotMapPlanet:
    case kHotMapFleet:
    case kHotMapSeveral: ReleaseOnMapObject(g, id, earlierHotIndex); return true;
    case kHotMapPrevious: CycleMapSelection(g, -1); return true;
    case kHotMapNext: CycleMapSelection(g, +1); return true;
    case kHotMapConstruction: ShowPlanetScreen(g); return true;
    default: return false;
  }
}

bool RunWindowAction(Game& g, int id) {
  switch (id) {
    // The pick window's choice was made by the hit test of this release.
    case kHotPickRow: CloseWindow(g); return true;
    case kHotPickScrollDown: Step(g.WindowScroll, +1); return true;
    case kHotPickScrollUp: Step(g.WindowScroll, -1); return true;
    case kHotSubTypeScrollDown: Step(g.WindowScroll, +1); return true;
    case kHotSubTypeScrollUp: Step(g.WindowScroll, -1); return true;
    case kHotMessage: g.OpenWindow = 0; return true;
    default: return false;
  }
}

// The list arrows of the screens: one more step of 1 when let go on them.
bool RunScrollRelease(Game& g, int id) {
  switch (id) {
    case kHotFleetListDown: Step(g.FleetListScroll, +1); return true;
    case kHotFleetListUp: Step(g.FleetListScroll, -1); return true;
    case kHotShipListDown: Step(g.ShipListScroll, +1); return true;
    case kHotShipListUp: Step(g.ShipListScroll, -1); return true;
    case kHotSummaryDown: Step(g.SummaryScroll, +1); return true;
    case kHotSummaryUp: Step(g.SummaryScroll, -1); return true;
    case kHotYardListDown: Step(g.YardListScroll, +1); return true;
    case kHotYardListUp: Step(g.YardListScroll, -1); return true;
    // The button is already up: these only move while held.
    case kHotDesignListDown: Step(g.DesignListScroll, g.MouseButton); return true;
    case kHotDesignListUp: Step(g.DesignListScroll, -g.MouseButton); return true;
    case kHotMessageUp: Step(g.MessageScroll, -13); return true;
    case kHotMessageDown: Step(g.MessageScroll, +13); return true;
    default: return false;
  }
}

// Releases on the hot area where a drag began.
bool RunDragRelease(Game& g, int id) {
  switch (id) {
    case kHotShipRow:
      // Let go on the row the drag began on: that row becomes current.
      if (g.HoverShipRow == g.DragRow) g.ShipRow = g.HoverShipRow;
      return true;
    case kHotPaletteCell:
    case kHotMaterialBox:
      g.DraggedComponent = 0;
      return true;
    case kHotSlotCell:
      DropComponent(g, kHotSlotCell, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DraggedComponent = 0;
      return true;
    case kHotResearchSlider:
      if (!g.SavedAllocation.empty()) g.SavedAllocation[0] = BoolToInteger(true);
      return true;
    default:
      return false;
  }
}

bool RunTabAction(Game& g, int id) {
  switch (id) {
    case kHotDesignTab0:
    case kHotDesignTab1:
    case kHotDesignTab2:
      g.ScreenMode = static_cast<Integer>(id - kHotDesignTab0);
      g.DesignListScroll = 0;
      return true;
    case kHotReportTab: g.ReportTab = g.HotIndex; return true;
    default: return false;
  }
}

}  // namespace

void RunReleaseAction(Game& g, int id, int earlierHotIndex) {
  if (RunMenuAction(g, id)) return;
  if (RunStarMapAction(g, id, earlierHotIndex)) return;
  if (RunWindowAction(g, id)) return;
  if (RunScrollRelease(g, id)) return;
  if (RunDragRelease(g, id)) return;
  if (RunTabAction(g, id)) return;
  RunOrderReleaseAction(g, id, earlierHotIndex);
}

void RunHeldAction(Game& g, int id) {
  // Most arrows step by the button held, so the right button scrolls twice
  // as fast; the sub-type window's and the build list's arrows step by one.
  const int by = g.MouseButton;
  switch (id) {
    case kHotFleetListDown: Step(g.FleetListScroll, +by); break;
    case kHotFleetListUp: Step(g.FleetListScroll, -by); break;
    case kHotShipListDown: Step(g.ShipListScroll, +by); break;
    case kHotShipListUp: Step(g.ShipListScroll, -by); break;
    case kHotSummaryDown: Step(g.SummaryScroll, +by); break;
    case kHotSummaryUp: Step(g.SummaryScroll, -by); break;
    case kHotDesignListDown: Step(g.DesignListScroll, +by); break;
    case kHotDesignListUp: Step(g.DesignListScroll, -by); break;
    case kHotYardListDown: Step(g.YardListScroll, +by); break;
    case kHotYardListUp: Step(g.YardListScroll, -by); break;
    case kHotSubTypeScrollDown: Step(g.WindowScroll, +1); break;
    case kHotSubTypeScrollUp: Step(g.WindowScroll, -1); break;
    case kHotChoiceScrollDown: Step(g.ListScroll, +1); break;
    case kHotChoiceScrollUp: Step(g.ListScroll, -1); break;
    default: break;
  }
}

}  // namespace astrel
