/*
 * Stamps the current turn on a ship and, when its owner, design and size are in range, on that
 * owner's template for that size.
 */
#include "rules/sightings.hpp"

#include "state/game.hpp"

namespace astrel {

void SeeShip(Game& g, int s, int r) {
  if (s < 0 || s > kMaxShips || !IsRaceIndex(r)) return;
  Ship& ship = g.Ships[s];
  ship.SeenTurn[r] = g.Turn;
  if (!IsRaceIndex(ship.Owner) || ship.Design < 0 || ship.Design > kDesignSlots) return;
  const int size = g.ShipDesigns[ship.Owner][ship.Design].Size;
  if (size < 0 || size > kShipSizeCount) return;
  g.ShipTemplates[ship.Owner][size].SeenTurn[r] = g.Turn;
}

}  // namespace astrel
