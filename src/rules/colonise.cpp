#include "rules/colonise.hpp"

#include <algorithm>

#include "data/loaders.hpp"
#include "rules/economy.hpp"
#include "rules/fleets.hpp"
#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {
namespace {

constexpr int kColonyRow = 5;

// The planet a ship is at: where it lies, or else where its fleet orbits.
int PlanetOfShip(const Game& g, int s) {
  const Ship& ship = g.Ships[s];
  if (ship.Planet != 0) return ship.Planet;
  if (ship.Fleet >= 0 && ship.Fleet <= kMaxFleets) return g.Fleets[ship.Fleet].Position;
  return 0;
}

bool IsAt(const Game& g, int s, int p) {
  const Ship& ship = g.Ships[s];
  if (ship.Planet == p) return true;
  return ship.Fleet >= 0 && ship.Fleet <= kMaxFleets && g.Fleets[ship.Fleet].Position == p;
}

int FreeBuildingSlots(const Game& g) {
  int n = 0;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (!g.PlanetBuildings[b].InUse) ++n;
  }
  return n;
}

// A colony building lands on its cell: whatever lay there (rubble, most
// likely) is swept away, and the grid shows the new building.
void StandOnCell(Game& g, int p, int b, int x, int y) {
  if (!IsGridCell(x, y)) return;
  Integer& cell = g.Planets[p].BuildingGrid[x][y];
  const int before = cell;
  if (before >= 1 && before <= kMaxBuildingSlots && before != b) {
    PlanetBuilding& old = g.PlanetBuildings[before];
    if (old.InUse && old.PlanetId == p && old.GridX == x && old.GridY == y) old.InUse = false;
  }
  cell = static_cast<Integer>(b);
}

}  // namespace

ColonyOrder CompleteColonyOrder(const Game& g, int r, int ship, int planet) {
  ColonyOrder order{ship, planet};
  if (!IsRace(r)) return order;
  if (ship == 0 && planet == 0) return order;

  if (order.Planet == 0) {
    if (!IsShipSlot(order.Ship)) return order;
    order.Planet = PlanetOfShip(g, order.Ship);
    if (order.Planet == 0) return order;
  }
  if (order.Ship == 0) {
    for (int i = 1; i <= kMaxShips; ++i) {
      const Ship& candidate = g.Ships[i];
      if (candidate.Owner == r && candidate.InUse && candidate.CanColonise && IsAt(g, i, order.Planet)) {
        order.Ship = i;
        break;
      }
    }
  }
  return order;
}

Outcome ColonisePlanet(Game& g, int r, int s, int p) {
  if (!IsRace(r) || s == 0 || p == 0) return {};
  // Only a ship still in service can found a colony, and only on a planet
  // nobody holds.
  if (!IsShipSlot(s) || !g.Ships[s].InUse || !IsMapPlanet(g, p) || g.Planets[p].Owner[0] != 0) return {};
  const int design = g.Ships[s].Design;
  if (design < 0 || design > kDesignSlots) return {};
  const ShipDesign& d = g.ShipDesigns[r][design];
  const int cells = std::clamp<int>(d.Slots[kColonyRow], 0, std::min(kSlotCells, kBuildOrderCells));

  // Every module becomes a building; the colony is founded whole or not at all.
  int modules = 0;
  for (int n = 1; n <= cells; ++n) {
    if (d.SlotComponents[kColonyRow][n - 1] > 0) ++modules;
  }
  if (modules > FreeBuildingSlots(g)) {
    return Outcome::Refused("The empire cannot run any more buildings.", "The colony could not be founded.");
  }

  Long population = 0;
  for (int n = 1; n <= cells; ++n) {
    const int component = d.SlotComponents[kColonyRow][n - 1];
    if (component <= 0) continue;
    LoadComponent(g, component);
    LoadBuilding(g, g.ComponentRow.Values[2]);
    population += g.BuildingRow.Colony;

    const int b = FreeBuildingSlot(g);
    PlanetBuilding& slot = g.PlanetBuildings[b];
    slot = PlanetBuilding{};  // nothing of the slot's earlier building lingers
    slot.InUse = true;
    slot.PlanetId = static_cast<Integer>(p);
    slot.BuildingId = g.BuildingRow.ID;
    slot.GridX = g.BuildOrder[n][1];
    slot.GridY = g.BuildOrder[n][2];
    slot.HitPoints = g.BuildingRow.DefHits;
    slot.Powered = true;
    slot.Progress = g.BuildingRow.Prod;
    StandOnCell(g, p, b, slot.GridX, slot.GridY);
  }

  Planet& planet = g.Planets[p];
  planet.Owner[0] = static_cast<Integer>(r);
  planet.Population[0] = population;
  planet.Colonisable = false;
  UpdatePlanetEconomy(g, p);

  g.Ships[s].InUse = false;
  UpdateFleetFigures(g, g.Ships[s].Fleet);

  for (int i = 1; i <= kMaxShips; ++i) {
    if (g.Ships[i].InUse && g.Ships[i].CanColonise && IsAt(g, i, p)) g.Ships[i].CanColonise = false;
  }
  return {};
}

}  // namespace astrel
