/*
 * Collects the ships of a drag, gives them to the fleet orders and then empties the selection.
 * Rows are mere positions in the list of MapFleet, which shifts as ships leave it, hence the
 * lookup of all of them first.
 */
#include "screens/fleet/ship_drag.hpp"

#include "rules/fleet_access.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/planet_access.hpp"
#include "screens/fleet/fleet_rows.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// Zeroes the entries but keeps their number, which the selection code relies on.
void ClearUsedSelection(Game& g) {
  for (Integer& row : g.FleetScreen.ShipSelection) row = 0;
}

}  // namespace

std::vector<int> DraggedShips(Game& g, int& first) {
  std::vector<int> ships;
  first = ShipOfRow(g, g.FleetScreen.DragRow);
  if (first > 0) ships.push_back(first);
  // After a Shift press the dragged row is in the selection too, so its ship can appear twice.
  // Rows of buildings give 0 and are left out.
  for (const Integer row : g.FleetScreen.ShipSelection) {
    if (row == 0) continue;
    const int s = ShipOfRow(g, row);
    if (s > 0) ships.push_back(s);
  }
  return ships;
}

void DropShipsOnPlanet(Game& g, int q) {
  if (!IsMapPlanet(g, q)) return;
  int first = 0;
  const std::vector<int> ships = DraggedShips(g, first);
  MoveShipsToPlanet(g, ships, q);
  if (first > 0 && g.Ships[first].CanColonise) {
    g.ColonyPlanet = static_cast<Integer>(q);
    g.ColonyShip = static_cast<Integer>(first);
    OpenWindow(g, kWindowColonise);
  }
  ClearUsedSelection(g);
}

void DropShipsOnFleet(Game& g, int fleet) {
  if (!IsFleetSlot(fleet) || !g.Fleets[fleet].InUse) return;
  int first = 0;
  MoveShipsToFleet(g, DraggedShips(g, first), fleet);
  ClearUsedSelection(g);
}

}  // namespace astrel
