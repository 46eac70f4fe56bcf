#pragma once
// The games the benchmarks measure: the shipped new game, and a crowded
// galaxy (every building slot used over 100 planets, 400 fleets, 2000
// ships, a full journal and a long shipyard queue).
#include <memory>

#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel::stress {

constexpr int kStressPlanets = 100;
constexpr int kSlotsPerPlanet = kMaxBuildingSlots / kStressPlanets;
constexpr int kShipsPerFleet = kMaxShips / kMaxFleets;
constexpr int kStressOrders = 300;
constexpr int kShipyardType = 6;

inline std::unique_ptr<Game> ShippedGame() {
  auto g = std::make_unique<Game>();
  g->DataDir = ASTREL_BINARY_DIR "/Data";
  InitialiseGame(*g);
  return g;
}

// Planets beyond the map's own are copies of its planets set apart on the map.
inline void GrowTheMap(Game& g) {
  const int mapPlanets = g.PlanetCount;
  g.Planets.resize(kStressPlanets + 1);
  for (int p = mapPlanets + 1; p <= kStressPlanets; ++p) {
    Planet planet = g.Planets[1 + (p - 1) % mapPlanets];
    planet.ID = static_cast<Integer>(p);
    planet.PosX = static_cast<Integer>(20 + (p * 37) % 580);
    planet.PosY = static_cast<Integer>(20 + (p * 53) % 330);
    planet.Size = {3, 3, 3, 3, 3};
    g.Planets[p] = planet;
  }
  g.PlanetCount = kStressPlanets;
}

// Ten buildings on every planet, the planets shared between the two races
// that play; one building in four is still being built.
inline void FillBuildingSlots(Game& g) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const int p = 1 + (b - 1) / kSlotsPerPlanet;
    const int n = (b - 1) % kSlotsPerPlanet;
    PlanetBuilding slot;
    slot.InUse = true;
    slot.PlanetId = static_cast<Integer>(p);
    slot.BuildingId = static_cast<Integer>(n == 0 ? kShipyardType : 1 + (b * 7) % 12);
    slot.GridX = static_cast<Integer>(3 + n % 5);
    slot.GridY = static_cast<Integer>(4 + n / 5);
    slot.HitPoints = 50;
    slot.Powered = true;
    slot.Building = n % 4 == 3;
    slot.QueuePos = slot.Building ? 999 : 0;
    g.PlanetBuildings[b] = slot;
  }
  for (int p = 1; p <= g.PlanetCount; ++p) {
    Planet& planet = g.Planets[p];
    planet.Owner[0] = static_cast<Integer>(1 + p % 2);
    planet.MaxTasks = 2;
    planet.YardSize[0] = 50;
    planet.YardTask[0] = 1;
    for (auto& column : planet.BuildingGrid) column.fill(0);
    for (int x = 0; x <= kGridSize; ++x) planet.BuildingGrid[0][x] = planet.BuildingGrid[x][0] = -1;
  }
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    g.Planets[slot.PlanetId].BuildingGrid[slot.GridX][slot.GridY] = static_cast<Integer>(b);
  }
}

// Five ships to a fleet; one fleet in three is flying to another planet.
inline void FillFleetsAndShips(Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f) {
    const int home = 1 + f % g.PlanetCount;
    Fleet fleet;
    fleet.InUse = true;
    fleet.Owner = g.Planets[home].Owner[0];
    fleet.Name = "Fleet";
    fleet.PosX = g.Planets[home].PosX;
    fleet.PosY = g.Planets[home].PosY;
    fleet.Position = static_cast<Integer>(home);
    fleet.MaxSpeed = 2;
    fleet.MaxDist = 12;
    fleet.NumShips = kShipsPerFleet;
    if (f % 3 == 0) {
      fleet.Status = 1;
      fleet.Destination = static_cast<Integer>(1 + (home + 17) % g.PlanetCount);
    }
    g.Fleets[f] = fleet;
  }
  for (int s = 1; s <= kMaxShips; ++s) {
    const int f = 1 + (s - 1) / kShipsPerFleet;
    Ship ship;
    ship.InUse = true;
    ship.Name = "Ship";
    ship.Owner = g.Fleets[f].Owner;
    ship.Size = 1;
    ship.Design = 1;
    ship.Fleet = static_cast<Integer>(f);
    g.Ships[s] = ship;
  }
}

inline void FillJournalAndShipyardQueue(Game& g) {
  for (JournalEntry& e : g.JournalEntries) {
    e.Turn = g.Turn;
    e.Race = 1;
    e.Kind = 8;
    e.Text[1] = "Somewhere";
  }
  g.ShipyardQueue.assign(kStressOrders + 1, ShipyardOrder{});
  g.ShipyardQueue[0].Kind = kStressOrders;
  for (int k = 1; k <= kStressOrders; ++k) {
    ShipyardOrder& order = g.ShipyardQueue[k];
    const int p = 1 + k % g.PlanetCount;
    order.InUse = true;
    order.Shipyard = static_cast<Integer>(1 + (p - 1) * kSlotsPerPlanet);  // the planet's shipyard
    order.Owner = g.Planets[p].Owner[0];
    order.Kind = 1;
    order.Design = 1;
  }
}

inline std::unique_ptr<Game> StressGame() {
  auto g = ShippedGame();
  GrowTheMap(*g);
  FillBuildingSlots(*g);
  FillFleetsAndShips(*g);
  FillJournalAndShipyardQueue(*g);
  return g;
}

}  // namespace astrel::stress
