#pragma once
// A small game for the shipyard and colony rules: the shipped data set plus
// two test yards with fractional production, three planets, the Terrans'
// figures set by hand and a design or two built in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "support/home_world.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel::ship_fixture {

inline constexpr int kYardSevenAndHalf = 20;  // Prod 7.5
inline constexpr int kYardSixAndHalf = 21;    // Prod 6.5
inline constexpr int kYardTrickle = 22;       // Prod 0.0001
inline constexpr int kColonyBase = 5;          // Colony 1000, Prod 8, DefHits 250
inline constexpr int kDefencePlatform = 14;    // orbital, no ship limit
inline constexpr int kShippedShipyard = 6;     // Prod 40, ShipLimit 2
inline constexpr int kRubbleType = 13;
inline constexpr int kSteelHull = 1, kIonThruster = 11, kColonyPod = 4, kAdvancedColonyPod = 15;

inline std::string TestYardRows() {
  return testing::BuildingRows({
      "(20, 'Slipway', 8, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.5, 0, 6, '.', '.', '.', '.', '.', "
      "1, 0, 0, 0, 0, 0, 0, 100, 2, 0, 0, 0, 0, 0, 2)",
      "(21, 'Small Slipway', 8, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.5, 0, 6, '.', '.', '.', '.', "
      "'.', 1, 0, 0, 0, 0, 0, 0, 100, 1, 0, 0, 0, 0, 0, 1)",
      "(22, 'Trickle Slipway', 8, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0001, 0, 6, '.', '.', '.', "
      "'.', '.', 1, 0, 0, 0, 0, 0, 0, 100, 1, 0, 0, 0, 0, 0, 1)",
  });
}

inline std::string BuildShipFixtureData() { return testing::DataFolder(TestYardRows()); }

// Appends a build order of race 1 at yard slot `yard` and counts it in the header.
inline void QueueOrder(Game& g, int yard, int design, int progress) {
  ShipyardOrder o;
  o.InUse = true;
  o.Owner = 1;
  o.Kind = 1;
  o.Shipyard = static_cast<Integer>(yard);
  o.Design = static_cast<Integer>(design);
  o.Progress = static_cast<Integer>(progress);
  g.ShipyardQueue.push_back(o);
  g.ShipyardQueue[0].Kind = static_cast<Integer>(g.ShipyardQueue.size() - 1);
}

// Planet 1 "New Terra" belongs to the Terrans; planets 2 and 3 are free.
inline std::unique_ptr<Game> MakeShipGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  OpenDataFile(*g, BuildShipFixtureData());
  g->Turn = 4;
  testing::MakeThreePlanets(*g, 1);
  for (int p = 1; p <= 3; ++p) {
    g->Planets[p].PosX = static_cast<Integer>(100 * p);
    g->Planets[p].PosY = 100;
  }
  for (int size = 1; size <= kShipSizeCount; ++size) LoadShipSize(*g, size);
  for (int n = 1; n <= kBuildOrderCells; ++n) LoadBuildOrder(*g, n);

  Race& terrans = testing::MakeTerrans(*g);
  terrans.Components = 4;
  terrans.PrototypeCostFactor = 1.5f;
  g->Races[2] = terrans;
  g->Races[2].Name = "Cretans";
  return g;
}

// A design of the given hull size with a steel hull and one ion thruster.
inline ShipDesign& MakeDesign(Game& g, int race, int slot, int size, const std::string& name) {
  ShipDesign& d = g.ShipDesigns[race][slot];
  d = ShipDesign{};
  d.Active = true;
  d.Name = name;
  d.Size = static_cast<Integer>(size);
  d.Type = 2;
  d.Material = kSteelHull;
  d.Slots[1] = 2;
  d.SlotComponents[1][0] = kIonThruster;
  return d;
}

inline PlanetBuilding& PutBuilding(Game& g, int b, int p, int type, int x, int y) {
  return testing::PlaceBuilding(g, b, p, type, x, y);
}

inline Ship& PutShip(Game& g, int s, int owner, int design, int fleet, int planet) {
  Ship& ship = g.Ships[s];
  ship = Ship{};
  ship.InUse = true;
  ship.Owner = static_cast<Integer>(owner);
  ship.Design = static_cast<Integer>(design);
  ship.Fleet = static_cast<Integer>(fleet);
  ship.Planet = static_cast<Integer>(planet);
  ship.SeenTurn[1] = g.Turn;
  return ship;
}

}  // namespace astrel::ship_fixture
