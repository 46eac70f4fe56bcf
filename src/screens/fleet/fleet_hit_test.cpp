#include "screens/fleet/fleet_hit_test.hpp"

#include "rules/fleet_access.hpp"
#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_left_list.hpp"
#include "screens/fleet/fleet_middle_list.hpp"
#include "screens/fleet/shipyard_panel.hpp"
#include "screens/ship_figures/ship_figures_panel.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

// The names and the colony button, tested only where nothing else is.
int NamesAndColonyButton(Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  if (g.MapFleet > 0 && FleetNameArea(g.FleetScreen.ShipListScroll).Contains(x, y)) return kHotFleetRename;
  if (!IsShipSlot(g.FleetScreen.SelectedShip)) return kHotNone;
  const Ship& ship = g.Ships[g.FleetScreen.SelectedShip];
  if (ship.Owner == kPlayerRace && ShipNameArea(0).Contains(x, y)) return kHotShipRename;
  const int colonyButton = ColonyButtonTop(g, g.FleetScreen.SelectedShip, ShipFiguresView());
  if (colonyButton > 0 && ColonyButtonArea(colonyButton).Contains(x, y)) return kHotColonyButton;
  return kHotNone;
}

}  // namespace

int FleetScreenHitTest(Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  int id = kHotNone;
  // The rows pointed at were found as the lists were drawn, from the same
  // places; here only the columns of their pictures count.
  if (kLeftRowImages.HoldsX(x) && g.LastMapPlanet > 0) id = kHotFleetListPlanet;
  if (kLeftRowImages.HoldsX(x) && g.LastMapFleet > 0) id = kHotFleetListFleet;
  if (kMiddleRowImages.HoldsX(x) && g.FleetScreen.HoverShipRow >= 1) id = kHotShipRow;

  if (kPreviousArea.Contains(x, y)) return kHotFleetPrevious;
  if (kNextArea.Contains(x, y)) return kHotFleetNext;
  if (kMiddleDown.Contains(x, y) && FleetMiddleListBottom(g) > kListOverflow) return kHotShipListDown;
  if (kMiddleUp.Contains(x, y) && g.FleetScreen.ShipListScroll != 0) return kHotShipListUp;
  if (kLeftDown.Contains(x, y) && FleetLeftListBottom(g) > kListOverflow) return kHotFleetListDown;
  if (kLeftUp.Contains(x, y) && g.FleetScreen.FleetListScroll != 0) return kHotFleetListUp;

  // The panel answers for the yard of the current row of the planet shown,
  // the one it shows while the pointer is away from the rows.
  if (g.MapFleet < 0) {
    const int p = -g.MapFleet;
    const int panel = HitTestShipyardPanel(g, p, NthShipyard(g, p, g.FleetScreen.ShipRow));
    if (panel == kHotYardListDown) return panel;
    if (panel != kHotNone) id = panel;
  }
  if (kYardUp.Contains(x, y) && g.FleetScreen.YardListScroll != 0) return kHotYardListUp;
  if (id == kHotNone) id = NamesAndColonyButton(g);
  return id;
}

}  // namespace astrel
