/*
 * Turns a subject into numbered rows by scanning the ship and building slots in ascending order,
 * and turns a row number back into its ship. Nothing is kept between calls, so a row number holds
 * only until the subject's ships or buildings change.
 */
#include "screens/fleet/fleet_rows.hpp"

#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "rules/shipyards.hpp"
#include "state/game.hpp"

namespace astrel {

std::vector<Row> ListRows(Game& g, int subject, std::size_t most) {
  std::vector<Row> rows;
  // The loops compare the size with `most` only after a push, so a limit of 0 would never stop
  // them.
  if (most == 0) return rows;
  if (subject > 0) {
    for (int s = 1; s <= kMaxShips; ++s) {
      if (!g.Ships[s].InUse || g.Ships[s].Fleet != subject) continue;
      rows.push_back({RowKind::Ship, s});
      if (rows.size() == most) return rows;
    }
    return rows;
  }
  const int p = -subject;
  if (!IsMapPlanet(g, p)) return rows;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (g.PlanetBuildings[b].PlanetId != p || !IsShipyard(g, b)) continue;
    rows.push_back({RowKind::Yard, b});
    if (rows.size() == most) return rows;
  }
  // A second pass keeps the yards ahead: yards in slots 2 and 9 with an orbital building in slot 5
  // give 2, 9, 5.
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (g.PlanetBuildings[b].PlanetId != p || !IsOrbitalBuilding(g, b)) continue;
    rows.push_back({RowKind::Orbital, b});
    if (rows.size() == most) return rows;
  }
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (!ship.InUse || ship.Fleet != 0 || ship.Planet != p || ship.SeenTurn[1] <= 0) continue;
    rows.push_back({RowKind::Ship, s});
    if (rows.size() == most) return rows;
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
