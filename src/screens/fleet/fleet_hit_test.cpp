#include "screens/fleet/fleet_hit_test.hpp"

#include "rules/fleet_access.hpp"
#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_left_list.hpp"
#include "screens/fleet/fleet_middle_list.hpp"
#include "screens/fleet/shipyard_panel.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

bool Between(long v, long above, long below) { return v > above && v < below; }

// The names and the colony button, tested only where nothing else is.
int NamesAndColonyButton(const Game& g) {
  const long x = g.MouseX, y = g.MouseY;
  if (g.MapFleet > 0 && kFleetNameX.Holds(x) &&
      Between(y, kFleetNameAbove - g.ShipListScroll, kFleetNameBelow - g.ShipListScroll))
    return kHotFleetRename;
  if (!IsShipSlot(g.SelectedShip)) return kHotNone;
  const Ship& ship = g.Ships[g.SelectedShip];
  if (ship.Owner == 1 && kShipNameX.Holds(x) &&
      Between(y, kShipNameAbove - g.SummaryScroll, kShipNameBelow - g.SummaryScroll))
    return kHotShipRename;
  if (ship.CanColonise && kColonyButtonX.Holds(x) &&
      Between(y, g.ColonyButtonY + kColonyButtonAbove, g.ColonyButtonY + kColonyButtonBelow))
    return kHotColonyButton;
  return kHotNone;
}

}  // namespace

int FleetScreenHitTest(Game& g) {
  const long x = g.MouseX, y = g.MouseY;
  int id = kHotNone;
  if (kLeftRowX.Holds(x) && g.LastMapPlanet > 0) id = kHotFleetListPlanet;
  if (kLeftRowX.Holds(x) && g.LastMapFleet > 0) id = kHotFleetListFleet;
  if (kShipRowX.Holds(x) && g.HoverShipRow >= 1) id = kHotShipRow;

  if (kHeaderArrowsY.Holds(y) && kPreviousX.Holds(x)) return kHotFleetPrevious;
  if (kHeaderArrowsY.Holds(y) && kNextX.Holds(x)) return kHotFleetNext;
  if (kMiddleDown.Holds(x, y) && FleetMiddleListBottom(g) > kListOverflow) return kHotShipListDown;
  if (kMiddleUp.Holds(x, y) && g.ShipListScroll != 0) return kHotShipListUp;
  if (kLeftDown.Holds(x, y) && FleetLeftListBottom(g) > kListOverflow) return kHotFleetListDown;
  if (kLeftUp.Holds(x, y) && g.FleetListScroll != 0) return kHotFleetListUp;

  // The panel answers for the yard of the current row of the planet shown,
  // the one it shows while the pointer is away from the rows.
  if (g.MapFleet < 0) {
    const int p = -g.MapFleet;
    const int panel = HitTestShipyardPanel(g, p, NthShipyard(g, p, g.ShipRow));
    if (panel == kHotYardListDown) return panel;
    if (panel != kHotNone) id = panel;
  }
  if (kYardUp.Holds(x, y) && g.YardListScroll != 0) return kHotYardListUp;
  if (id == kHotNone) id = NamesAndColonyButton(g);
  return id;
}

}  // namespace astrel
