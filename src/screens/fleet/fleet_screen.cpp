#include "screens/fleet/fleet_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "rules/colonise.hpp"
#include "rules/fleet_orders.hpp"
#include "screens/fleet/fleet_subjects.hpp"
#include "screens/fleet/ship_row_selection.hpp"
#include "basic/scroll_step.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

constexpr int kPlayer = 1;

void EnterFleetScreen(Game& g) {
  const int leaving = g.CurrentScreen;
  LoadBackground(g, g.Screen, "Fleet.bmp");
  const int p = leaving == kPlanetScreen ? g.CurrentPlanet : g.MapPlanet;
  EnterScreen(g, kFleetScreen);
  if (p > 0) g.MapFleet = WrapInteger(-p);
  g.MapPlanet = 0;
  if (g.MapFleet == 0) {
    const int f = FirstFleetInUse(g);
    g.MapFleet = static_cast<Integer>(f > 0 ? f : -FirstSurveyedPlanet(g));
  }
  g.FleetScreenStart = g.MapFleet;
  CloseWindow(g);
  g.FleetListScroll = 0;
  g.ShipListScroll = 0;
  g.ShipRow = 1;
  g.ShipSelection.assign(kShipSelection + 1, 0);
}

void LeaveFleetScreen(Game& g) { g.ShipSelection.clear(); }

void PressOnFleetScreen(Game& g, int id) {
  if (id != kHotShipRow) return;
  SelectShipRows(g);
  if (g.DragRow == 0) g.DragRow = g.HoverShipRow;
}

// Most arrows step by the button held, so the right button scrolls twice
// as fast.
void HeldOnFleetScreen(Game& g, int id) {
  const int by = g.MouseButton;
  switch (id) {
    case kHotFleetListDown: StepScroll(g.FleetListScroll, +by); break;
    case kHotFleetListUp: StepScroll(g.FleetListScroll, -by); break;
    case kHotShipListDown: StepScroll(g.ShipListScroll, +by); break;
    case kHotShipListUp: StepScroll(g.ShipListScroll, -by); break;
    case kHotYardListDown: StepScroll(g.YardListScroll, +by); break;
    case kHotYardListUp: StepScroll(g.YardListScroll, -by); break;
    default: break;
  }
}

bool ReleaseOnFleetScreen(Game& g, int id, int /*earlierHotIndex*/) {
  switch (id) {
    case kHotFleetListPlanet:
      g.MapFleet = WrapInteger(-static_cast<long long>(g.LastMapPlanet));
      g.ShipRow = 1;
      return true;
    case kHotFleetListFleet:
      g.MapFleet = g.LastMapFleet;
      g.ShipRow = 1;
      return true;
    case kHotNewFleet: NewFleet(g, kPlayer, g.CurrentPlanet); return true;
    case kHotNewDesignOrder: AddBuildOrder(g, g.HotIndex); return true;
    case kHotColonyButton:
      g.ColonyPlanet = 0;
      ColonisePlanet(g, kPlayer);
      return true;
    case kHotShipRow:
      // Let go on the row the drag began on: that row becomes current.
      if (g.HoverShipRow == g.DragRow) g.ShipRow = g.HoverShipRow;
      return true;
    // The list arrows: one more step of 1 when let go on them.
    case kHotFleetListDown: StepScroll(g.FleetListScroll, +1); return true;
    case kHotFleetListUp: StepScroll(g.FleetListScroll, -1); return true;
    case kHotShipListDown: StepScroll(g.ShipListScroll, +1); return true;
    case kHotShipListUp: StepScroll(g.ShipListScroll, -1); return true;
    case kHotYardListDown: StepScroll(g.YardListScroll, +1); return true;
    case kHotYardListUp: StepScroll(g.YardListScroll, -1); return true;
    default: return false;
  }
}

void DropOnFleetScreen(Game& g, int releasedOn) {
  if (g.PressedArea != kHotShipRow) return;
  if (releasedOn == kHotFleetListPlanet) MoveShipsToPlanet(g, g.LastMapPlanet);
  if (releasedOn == kHotFleetListFleet) MoveShipsToFleet(g, g.LastMapFleet);
}

}  // namespace

const ScreenTable kFleetScreenTable = {
    .Enter = EnterFleetScreen,
    .Leave = LeaveFleetScreen,
    .Press = PressOnFleetScreen,
    .Held = HeldOnFleetScreen,
    .Release = ReleaseOnFleetScreen,
    .Drop = DropOnFleetScreen,
};

}  // namespace astrel
