#include "rules/shipyards.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "basic/numbers.hpp"
#include "data/loaders.hpp"
#include "rules/designs.hpp"
#include "rules/fleets.hpp"
#include "rules/journal.hpp"
#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "rules/sightings.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {
namespace {

// The queue always keeps its header.
int QueueCount(Game& g) {
  if (g.ShipyardQueue.empty()) g.ShipyardQueue.resize(1);
  return ShipyardOrderCount(g);
}

// Planet of the yard working an order; 0 for an order without a yard.
int YardPlanet(const Game& g, const ShipyardOrder& order) {
  const int b = order.Shipyard;
  if (b < 0 || b > kMaxBuildingSlots) return 0;
  return g.PlanetBuildings[b].PlanetId;
}

// Copies the figures a ship takes from its design out of scratch slot 0.
void CopyDesignFigures(const Ship& from, Ship& to) {
  to.Speed = from.Speed;
  to.Range = from.Range;
  to.CombatSpeed = from.CombatSpeed;
  to.Hits = from.Hits;
  to.MaxHits = from.MaxHits;
  to.ShieldStrength = from.ShieldStrength;
  to.CompsUsed = from.CompsUsed;
  to.CompsAllowed = from.CompsAllowed;
  to.Cost = from.Cost;
  to.DefenceBonus = from.DefenceBonus;
  to.AttackBonus = from.AttackBonus;
}

bool HasDesignKey(int owner, int design) {
  return IsRaceIndex(owner) && design >= 0 && design <= kDesignSlots;
}

}  // namespace

int ShipyardOrderCount(const Game& g) {
  if (g.ShipyardQueue.empty()) return 0;
  const int held = static_cast<int>(g.ShipyardQueue.size()) - 1;
  return std::clamp<int>(g.ShipyardQueue[0].Kind, 0, held);
}

bool IsShipyard(Game& g, int b) {
  if (b < 1 || b > kMaxBuildingSlots || !g.PlanetBuildings[b].InUse) return false;
  LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
  return g.BuildingRow.ShipLimit > 0 && g.BuildingRow.Prod > 0;
}

bool IsOrbitalBuilding(Game& g, int b) {
  if (b < 1 || b > kMaxBuildingSlots || !g.PlanetBuildings[b].InUse) return false;
  LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
  return g.BuildingRow.ShipLimit == 0 && g.BuildingRow.Orbital;
}

int NthShipyard(Game& g, int p, int n) {
  if (n < 1) return 0;
  int seen = 0;
  for (const int b : SlotsMaybeOn(g, p)) {
    if (g.PlanetBuildings[b].PlanetId == p && IsShipyard(g, b)) {
      if (++seen == n) return b;
    }
  }
  return 0;
}

int YardProduction(Game& g, int b) {
  if (b < 1 || b > kMaxBuildingSlots) return 0;
  LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
  return SaturatedCInt(g.BuildingRow.Prod);
}

void AdvanceShipyards(Game& g, int p) {
  if (!IsMapPlanet(g, p)) return;
  if (g.Planets[p].YardSize[0] == 0 || g.Planets[p].YardTask[0] == 0) return;
  const int o = g.Planets[p].Owner[0];
  if (!IsRace(o)) return;

  bool launched = false;
  for (const int b : SlotsMaybeOn(g, p)) {
    if (g.PlanetBuildings[b].PlanetId != p || !IsShipyard(g, b)) continue;
    const int count = QueueCount(g);
    for (int k = 1; k <= count; ++k) {
      if (!g.ShipyardQueue[k].InUse || g.ShipyardQueue[k].Shipyard != b) continue;
      const int design = g.ShipyardQueue[k].Design;
      // Nothing could ever be built of it, nor of a design that is gone.
      if (!IsDesignSlot(design) || !g.ShipDesigns[o][design].Active) continue;
      const int production = YardProduction(g, b);
      g.ShipyardQueue[k].Progress = SaturatedInteger(g.ShipyardQueue[k].Progress + production);
      // The scratch figures price a design still on trial at its prototype cost.
      RefreshDesignFigures(g, o, design);
      // A design priced at the largest Integer is done once the work has stopped there.
      const bool done = g.Ships[0].Cost < g.ShipyardQueue[k].Progress || g.ShipyardQueue[k].Progress == INT16_MAX;
      if (done && LaunchShip(g, o, p)) {
        g.ShipDesigns[o][design].Prototype = false;
        AddJournalEntry(g, o, kJournalShipLaunched, g.Planets[p].Name.Trimmed(), g.Ships[0].Name.Trimmed());
        g.ShipyardQueue[k].InUse = false;
        launched = true;
      }
    }
  }
  if (launched) SettleYardTask(g, p);
}

void SettleYardTask(Game& g, int p) {
  if (!IsMapPlanet(g, p) || g.Planets[p].YardTask[0] < 0) return;
  Integer task = 0;
  const int count = ShipyardOrderCount(g);
  for (int k = 1; k <= count; ++k) {
    const ShipyardOrder& order = g.ShipyardQueue[k];
    if (order.InUse && order.Kind == 1 && YardPlanet(g, order) == p && IsDesignSlot(order.Design)) {
      task = order.Design;
      break;
    }
  }
  g.Planets[p].YardTask[0] = task;
}

bool LaunchShip(Game& g, int o, int p) {
  // Within the end of turn the slots an earlier launch passed are still in
  // use: the search goes on from where it stopped.
  TurnLookups& turn = g.TurnIndex;
  const int from = turn.Active ? std::max(1, turn.ShipsTakenBelow) : 1;
  for (int i = from; i <= kMaxShips; ++i) {
    if (g.Ships[i].InUse) continue;
    g.Ships[i] = g.Ships[0];
    g.Ships[i].Planet = static_cast<Integer>(p);
    g.Ships[i].InUse = true;
    g.Ships[i].Fleet = 0;
    g.Ships[i].Owner = static_cast<Integer>(o);
    if (turn.Active) turn.ShipsTakenBelow = i + 1;
    return true;
  }
  if (turn.Active) turn.ShipsTakenBelow = kMaxShips + 1;
  return false;
}

void RefreshShips(Game& g) {
  // 1. The player's ships in service per design.
  for (int d = 1; d <= kDesignSlots; ++d) g.ShipDesigns[1][d].InService = 0;
  for (int s = 1; s <= kMaxShips; ++s) {
    const Ship& ship = g.Ships[s];
    if (ship.InUse && ship.Owner == 1 && IsDesignSlot(ship.Design)) {
      Integer& n = g.ShipDesigns[1][ship.Design].InService;
      n = WrapInteger(n + 1);
    }
  }

  // 2. Every ship slot takes the current figures of its design. Working a
  // design out twice in a row gives the same figures, so a run of ships of
  // one design is worked out once.
  int lastOwner = -1, lastDesign = -1;
  for (int s = 1; s <= kMaxShips; ++s) {
    Ship& ship = g.Ships[s];
    if (ship.Owner != lastOwner || ship.Design != lastDesign) {
      RefreshDesignFigures(g, ship.Owner, ship.Design);
      lastOwner = ship.Owner;
      lastDesign = ship.Design;
    }
    CopyDesignFigures(g.Ships[0], ship);
  }

  // 3. Ships see themselves; a ship at a planet surveys it and sees every
  // ship there, loose or in a fleet in orbit. What race o sees at planet P
  // is the same for every ship of o at P, so it is marked once.
  std::vector<std::array<bool, kMaxRaces + 1>> looked(g.Planets.size());
  for (int s = 1; s <= kMaxShips; ++s) {
    if (!g.Ships[s].InUse) continue;
    const int o = g.Ships[s].Owner;
    if (!IsRaceIndex(o)) continue;
    g.Ships[s].SeenTurn[o] = g.Turn;
    const int at = g.Ships[s].Planet;
    if (at <= 0) continue;
    SurveyPlanet(g, at, o);
    if (at < static_cast<int>(looked.size())) {
      if (looked[at][o]) continue;
      looked[at][o] = true;
    }
    for (int t = 1; t <= kMaxShips; ++t) {
      const Ship& other = g.Ships[t];
      if (!other.InUse) continue;
      const bool inFleetThere = other.Planet < 1 && other.Fleet >= 0 && other.Fleet <= kMaxFleets &&
                                g.Fleets[other.Fleet].Position == at;
      if (inFleetThere || other.Planet == at) SeeShip(g, t, o);
    }
  }
}

void CheckColonyShips(Game& g) {
  for (Planet& planet : g.Planets) planet.Colonisable = false;
  for (int s = 1; s <= kMaxShips; ++s) {
    Ship& ship = g.Ships[s];
    if (!ship.InUse) continue;
    ship.CanColonise = false;
    if (!HasDesignKey(ship.Owner, ship.Design)) continue;

    const ShipDesign& design = g.ShipDesigns[ship.Owner][ship.Design];
    const int cells = std::clamp<int>(design.Slots[5], 0, kSlotCells);
    bool hasModule = false;
    int reach = 0;  // the environments the last colony module copes with
    for (int c = 0; c < cells; ++c) {
      const int id = design.SlotComponents[5][c];
      if (id <= 0) continue;
      LoadComponent(g, id);
      if (g.ComponentRow.Type == 4) {
        hasModule = true;
        reach = g.ComponentRow.Values[1];
      }
    }
    if (!hasModule) continue;

    int target = ship.Planet >= 1 ? ship.Planet : 0;
    if (ship.Fleet >= 1 && ship.Fleet <= kMaxFleets && g.Fleets[ship.Fleet].Position > 0) {
      target = g.Fleets[ship.Fleet].Position;
    }
    if (!IsMapPlanet(g, target)) continue;
    Planet& planet = g.Planets[target];
    if (planet.Owner[0] == 0 && reach >= planet.Environment[0]) {
      planet.Colonisable = true;
      ship.CanColonise = true;
    }
  }
}

void TidyShipyardQueue(Game& g) {
  const int n = QueueCount(g);
  std::vector<ShipyardOrder>& q = g.ShipyardQueue;
  if (n == 0) {
    q.resize(1);
    q[0].Kind = 0;
    return;
  }
  // Finished orders go and the others close up, keeping their order.
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    if (q[i].InUse) q[++m] = q[i];
  }
  q.resize(m + 1);
  q[0].Kind = static_cast<Integer>(m);
  if (m <= 1) return;

  // One bubble pass: by the planet of the yard, then by the yard's slot.
  for (int j = 2; j <= m; ++j) {
    if (YardPlanet(g, q[j - 1]) > YardPlanet(g, q[j])) std::swap(q[j - 1], q[j]);
    if (YardPlanet(g, q[j - 1]) == YardPlanet(g, q[j]) && q[j - 1].Shipyard > q[j].Shipyard) {
      std::swap(q[j - 1], q[j]);
    }
  }
}

}  // namespace astrel
