/*
 * Carries out orders to fleets and yards by changing the shared game state in place. Fleet orders
 * switch a fleet between staying and leaving, open a fleet slot, or move ships between planets and
 * fleets while the fleet figures are brought up to date. Yard orders live in one queue for all
 * planets, whose entry 0 holds the count in its Kind; adding or cancelling an order tidies the
 * queue. The progress estimates work through ship slot 0 and the loaded building row, overwriting
 * what those held.
 */
#include "rules/fleet_orders.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "basic/numbers.hpp"
#include "data/loaders.hpp"
#include "rules/designs.hpp"
#include "rules/fleets.hpp"
#include "rules/shipyards.hpp"
#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

// A fleet already under way ignores a different planet: it must first be called back by choosing
// its own position, which sets Status to 0, and then sent again. A planet beyond MaxDist leaves
// the fleet unchanged.
void SendFleetOrder(Game& g, int f, int p, bool mayDepart) {
  if (!IsFleetSlot(f) || !IsMapPlanet(g, p)) return;
  Fleet& fleet = g.Fleets[f];
  if (mayDepart && fleet.Status == 0 && p != fleet.Position) {
    if (FlightDistance(g, fleet, p) <= fleet.MaxDist) {
      fleet.Status = 1;
      fleet.Destination = static_cast<Integer>(p);
    }
  }
  // Choosing the planet a fleet is about to leave keeps it there, even
  // while it may not depart.
  if (fleet.Status == 1 && p == fleet.Position) {
    fleet.Status = 0;
    fleet.Destination = 0;
  }
}

// Takes the lowest free slot. A p that is no map planet returns the same empty outcome as success,
// so only a full table is reported.
Outcome NewFleet(Game& g, int o, int p) {
  if (!IsMapPlanet(g, p)) return {};
  for (int f = 1; f <= kMaxFleets; ++f) {
    Fleet& fleet = g.Fleets[f];
    if (fleet.InUse) continue;
    fleet.Owner = static_cast<Integer>(o);
    fleet.SeenTurn[1] = g.Turn;
    fleet.Position = static_cast<Integer>(p);
    fleet.InUse = true;
    fleet.Status = 0;
    fleet.PosX = g.Planets[p].PosX;
    fleet.PosY = g.Planets[p].PosY;
    fleet.Name = "New Fleet";
    fleet.Formation = 0;
    fleet.Engagement = 0;
    return {};
  }
  return Outcome::Refused("No More Fleets Available", "");
}

void MoveShipsToPlanet(Game& g, const std::vector<int>& ships, int q) {
  if (!IsMapPlanet(g, q)) return;
  for (const int s : ships) {
    // The old fleet is read before the ship's field is overwritten, because its figures have to be
    // worked out again once the ship has left.
    const int old = g.Ships[s].Fleet;
    g.Ships[s].Fleet = 0;
    g.Ships[s].Planet = static_cast<Integer>(q);
    UpdateFleetFigures(g, old);
  }
}

// A ship's Fleet and Planet are set as a pair, one of them 0. Both the fleet left and the fleet
// joined need new figures.
void MoveShipsToFleet(Game& g, const std::vector<int>& ships, int fleet) {
  if (!IsFleetSlot(fleet) || !g.Fleets[fleet].InUse) return;
  for (const int s : ships) {
    const int old = g.Ships[s].Fleet;
    g.Ships[s].Fleet = static_cast<Integer>(fleet);
    g.Ships[s].Planet = 0;
    UpdateFleetFigures(g, old);
    UpdateFleetFigures(g, fleet);
  }
}

void AddBuildOrder(Game& g, int p, int yardRow, int d) {
  if (d < 1 || d > kDesignSlots || !IsMapPlanet(g, p)) return;
  // An order needs a yard to work it; without one it would sit in the
  // queue for ever.
  const int yard = NthShipyard(g, p, yardRow);
  if (yard == 0) return;
  TidyShipyardQueue(g);
  const int n = g.ShipyardQueue[0].Kind + 1;
  // n is an int, so a count of 32767 gives 32768 here and is turned away before the cast to
  // Integer could wrap it.
  if (n > std::numeric_limits<Integer>::max()) return;

  if (g.Planets[p].YardTask[0] == 0) {
    g.Planets[p].YardTask[0] = static_cast<Integer>(d);
    g.Planets[p].ShipyardOutput[0] = 0;
  }
  g.ShipyardQueue.resize(n + 1);
  g.ShipyardQueue[0].Kind = static_cast<Integer>(n);
  // This reference is taken only after the resize, which may move the whole queue in memory.
  ShipyardOrder& order = g.ShipyardQueue[n];
  order.InUse = true;
  order.Owner = kPlayerRace;
  order.Kind = 1;
  order.Shipyard = static_cast<Integer>(yard);
  order.Design = static_cast<Integer>(d);
  order.Progress = 0;
  TidyShipyardQueue(g);
}

// Steps over entries of other yards and swaps whole records, so progress travels with its order.
// With no further order of that yard in the chosen direction, nothing changes.
void MoveYardOrder(Game& g, int i, int step) {
  const int count = ShipyardOrderCount(g);
  if (i < 1 || i > count || (step != -1 && step != 1)) return;
  std::vector<ShipyardOrder>& q = g.ShipyardQueue;
  if (!q[i].InUse) return;
  // Orders of one yard share their place in the sorted queue, so trading
  // two of them leaves the sorting as it was.
  for (int j = i + step; j >= 1 && j <= count; j += step) {
    if (q[j].InUse && q[j].Shipyard == q[i].Shipyard) {
      std::swap(q[i], q[j]);
      return;
    }
  }
}

void CancelYardOrder(Game& g, int i) {
  if (i < 1 || i > ShipyardOrderCount(g) || !g.ShipyardQueue[i].InUse) return;
  // The yard is noted first, since tidying may put another order at index i. The planet's task is
  // settled last, from a queue without the cancelled order.
  const int yard = g.ShipyardQueue[i].Shipyard;
  g.ShipyardQueue[i].InUse = false;
  TidyShipyardQueue(g);
  if (IsSlot(yard)) SettleYardTask(g, g.PlanetBuildings[yard].PlanetId);
}

int YardBuildOrders(Game& g, int b) {
  int n = 0;
  const int count = ShipyardOrderCount(g);
  for (int k = 1; k <= count; ++k) {
    const ShipyardOrder& order = g.ShipyardQueue[k];
    if (order.InUse && order.Shipyard == b && order.Kind == 1) ++n;
  }
  return n;
}

YardOrderEstimate YardOrderProgress(Game& g, int i) {
  const int count = ShipyardOrderCount(g);
  if (i < 1 || i > count) return {0, 0};
  const ShipyardOrder& order = g.ShipyardQueue[i];
  if (order.Design < 1 || order.Design > kDesignSlots) return {0, 0};
  // Refreshed rather than merely computed, because slot 0 may hold figures of this design from
  // before an edit.
  RefreshDesignFigures(g, kPlayerRace, order.Design);
  const double cost = g.Ships[0].Cost;
  const double progress = order.Progress;
  // A ship that costs nothing is as good as built.
  if (cost <= 0) return {100, 0};
  const int percent = CInt(100 / cost * progress);

  double production = 0;
  if (order.Shipyard >= 1 && order.Shipyard <= kMaxBuildingSlots) {
    LoadBuilding(g, g.PlanetBuildings[order.Shipyard].BuildingId);
    production = g.BuildingRow.Prod;
  }
  // A yard that produces nothing never finishes: no turns can be counted.
  if (production <= 0) return {percent, 0};
  // With cost 250, progress 100 and production 40, Int(3.75) gives 3 turns; 100 + 120 is still
  // short of 250, so the next line makes it 4.
  double turns = Int((cost - progress) / production);
  if (progress + turns * production < cost) turns += 1;
  // A yard that barely produces would need more turns than the count holds.
  turns = std::min<double>(turns, std::numeric_limits<Integer>::max());
  return {percent, static_cast<int>(turns)};
}

int FirstYardOrderAt(const Game& g, int p) {
  const int count = static_cast<int>(g.ShipyardQueue.size());
  for (int i = 1; i < count; ++i) {
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
    if (order.InUse && SlotOnPlanet(g, order.Shipyard, p)) return i;
  }
  return 0;
}

// An empty result means no order at p, which differs from the {0, 0} given for an order whose
// design number is out of range.
std::optional<YardOrderEstimate> FirstYardOrderProgress(Game& g, int p) {
  const int order = FirstYardOrderAt(g, p);
  if (order <= 0) return std::nullopt;
  return YardOrderProgress(g, order);
}

}  // namespace astrel
