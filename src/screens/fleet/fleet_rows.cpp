#include "screens/fleet/fleet_rows.hpp"

#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "rules/shipyards.hpp"
#include "state/game.hpp"

namespace astrel {

std::vector<Row> ListRows(Game& g, int subject) {
  std::vector<Row> rows;
  if (subject > 0) {
    for (int s = 1; s <= kMaxShips; ++s)
      if (g.Ships[s].InUse && g.Ships[s].Fleet == subject) rows.push_back({RowKind::Ship, s});
    return rows;
  }
  const int p = -subject;
  if (!IsMapPlanet(g, p)) return rows;
  for (int b = 1; b <= kMaxBuildingSlots; ++b)
    if (g.PlanetBuildings[b].PlanetId == p && IsShipyard(g, b)) rows.push_back({RowKind::Yard, b});
  for (int b = 1; b <= kMaxBuildingSlots; ++b)
    if (g.PlanetBuildings[b].PlanetId == p && IsOrbitalBuilding(g, b)) rows.push_back({RowKind::Orbital, b});
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (ship.InUse && ship.Fleet == 0 && ship.Planet == p && ship.SeenTurn[1] > 0)
      rows.push_back({RowKind::Ship, s});
  }
  return rows;
}

int ShipOfRow(Game& g, int r) {
  if (r < 1) return 0;
  const std::vector<Row> rows = ListRows(g, g.MapFleet);
  if (r > static_cast<int>(rows.size())) return 0;
  const Row& row = rows[static_cast<std::size_t>(r - 1)];
  return row.Kind == RowKind::Ship ? row.Index : 0;
}

}  // namespace astrel
