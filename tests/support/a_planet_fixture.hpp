#pragma once
// A small game for the planet rules: the shipped data set plus a few test
// buildings, three empty Barren planets of medium size and the Terrans'
// figures set by hand, so each test states only what it changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "support/home_world.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel::planet_fixture {

// Extra building types: a hut of cost 10, a damaged-power test generator
// making 5 power, and a power-hungry tower.
inline constexpr int kHut = 20;
inline constexpr int kSmallGenerator = 21;
inline constexpr int kTower = 22;

inline constexpr int kCapitol = 1, kHousing = 2, kFactory = 3, kPowerPlant = 4;
inline constexpr int kResearchLab = 7, kGarrison = 8, kInstitute = 9;
inline constexpr int kBureau = 12, kRubble = 13, kFusionReactor = 15, kStockExchange = 19;
inline constexpr int kBarren = 6;

inline std::string ExtraBuildingRows() {
  return testing::BuildingRows({
      "(20, 'Hut', 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, '.', '.', '.', '.', '.', "
      "1, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0)",
      "(21, 'Small Generator', 7, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, '.', '.', '.', "
      "'.', '.', 1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 5, 0, 0, 0)",
      "(22, 'Tower', 2, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, '.', '.', '.', '.', '.', "
      "1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 6, 0, 0, 0, 0)",
  });
}

// Writes the data set into a folder of its own and returns the folder.
inline std::string BuildFixtureData() { return testing::DataFolder(ExtraBuildingRows()); }

inline std::unique_ptr<Game> MakePlanetGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  OpenDataFile(*g, BuildFixtureData());

  testing::MakeThreePlanets(*g, kBarren);  // PopMod 1.0, PopMax 5000, tolerance 30
  g->Turn = 1;
  testing::MakeTerrans(*g);

  g->BuildingAvailable.assign(5, std::vector<bool>(23, false));
  for (int k = 1; k <= 22; ++k) g->BuildingAvailable[1][k] = true;
  for (int n = 1; n <= 121; ++n) LoadBuildOrder(*g, n);
  return g;
}

// Puts a finished, powered building of type `type` into slot b at (x, y).
// Its hit points are its type's full ones.
inline PlanetBuilding& PutBuilding(Game& g, int b, int p, int type, int x, int y) {
  PlanetBuilding& slot = testing::PlaceBuilding(g, b, p, type, x, y);
  LoadBuilding(g, type);
  slot.HitPoints = g.BuildingRow.DefHits;
  return slot;
}

}  // namespace astrel::planet_fixture
