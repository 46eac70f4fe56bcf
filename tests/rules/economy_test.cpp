#include "rules/economy.hpp"

#include <gtest/gtest.h>

#include "support/a_planet_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::planet_fixture;

TEST(PlanetGrowth, GrowthAboveOneIsHalvedOnlyWhenMoreThanTwoThirdsFull) {
  // Barren, medium: cap 5000, more than two thirds full above 3333.3.
  struct Case {
    float raceGrowth;
    Long population;
    Long expected;
  };
  const Case cases[] = {
      {1.4f, 3000, 4200},  // room to grow: the full 40 %
      {1.4f, 3333, 4666},  // just below two thirds: still 40 %
      {1.4f, 3334, 4001},  // above two thirds: 20 %
      {1.4f, 4500, 5000},  // 20 % would pass the cap
      {0.9f, 4000, 3600},  // shrinking is never eased
      {0.9f, 1000, 900},
      {1.0f, 6000, 5000},  // above the cap: brought down in one turn
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Races[1].Growth = c.raceGrowth;
    g->Planets[1].Population[0] = c.population;
    UpdatePlanetGrowth(*g, 1);
    EXPECT_EQ(g->Planets[1].MaxPopulation[0], 5000);
    EXPECT_EQ(g->Planets[1].Population[0], c.expected)
        << "growth " << c.raceGrowth << " population " << c.population;
  }
}

TEST(PlanetGrowth, ExactlyTwoThirdsFullStillGrowsAtTheFullRate) {
  // A race factor of 0.6 gives a cap of 3000, so two thirds is exactly 2000.
  struct Case {
    Long population;
    Long expected;
    float growthRate;
  };
  const Case cases[] = {
      {2000, 2800, 1.4f},  // exactly two thirds: not more, the full 40 %
      {2001, 2401, 1.2f},  // one more: 20 %
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Races[1].Growth = 1.4f;
    g->Races[1].Population = 0.6f;
    g->Planets[1].Population[0] = c.population;
    UpdatePlanetEconomy(*g, 1);
    EXPECT_EQ(g->Planets[1].MaxPopulation[0], 3000);
    EXPECT_FLOAT_EQ(g->Planets[1].GrowthRate[0], c.growthRate) << c.population;
    UpdatePlanetGrowth(*g, 1);
    EXPECT_EQ(g->Planets[1].Population[0], c.expected) << c.population;
  }
}

TEST(PlanetGrowth, UnownedPlanetGetsACapButNoGrowthOrOutput) {
  auto g = MakePlanetGame();
  Planet& planet = g->Planets[2];
  planet.Population[0] = 1000;
  planet.ProductionStock[0] = 7;
  UpdatePlanetGrowth(*g, 2);
  EXPECT_EQ(planet.MaxPopulation[0], 5000);
  EXPECT_EQ(planet.Population[0], 1000);
  EXPECT_EQ(planet.Production[0], 0);
  EXPECT_EQ(planet.ProductionStock[0], 7);
}

TEST(PlanetGrowth, OutputsAndStocks) {
  auto g = MakePlanetGame();
  Planet& planet = g->Planets[1];
  planet.Population[0] = 1150;  // 11.5 production: the stock takes the unrounded figure
  planet.ProductionStock[0] = 10;
  PutBuilding(*g, 1, 1, kGarrison, 2, 2);  // holds 20 infantry
  planet.DefenceStock[0][1] = 19;
  UpdatePlanetGrowth(*g, 1);
  EXPECT_EQ(planet.Production[0], 12);      // nearest(11.5) = 12
  EXPECT_EQ(planet.ProductionStock[0], 22);  // nearest(21.5) = 22
  EXPECT_EQ(planet.ResearchOutput[0], 10);   // 1150 / 110 = 10.45
  EXPECT_EQ(planet.IntelligenceOutput[0], 1);
  EXPECT_EQ(planet.PowerUsed[0], 1);
  EXPECT_EQ(planet.DefenceStock[0][1], 20);
  UpdatePlanetGrowth(*g, 1);
  EXPECT_EQ(planet.DefenceStock[0][1], 20) << "a full stock stays full";
}

TEST(PlanetEconomy, PollutionCostsOneCapAndOnePercentPer500) {
  struct Case {
    Integer pollution;
    Long cap;
    float growthRate;
  };
  const Case cases[] = {{0, 5000, 1.0f}, {499, 5000, 1.0f}, {500, 4999, 0.99f},
                        {999, 4999, 0.99f}, {1500, 4997, 0.97f}};
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Planets[1].Pollution[0] = c.pollution;
    g->Planets[1].Population[0] = 1100;
    UpdatePlanetEconomy(*g, 1);
    EXPECT_EQ(g->Planets[1].MaxPopulation[0], c.cap) << c.pollution;
    EXPECT_FLOAT_EQ(g->Planets[1].GrowthRate[0], c.growthRate) << c.pollution;
    EXPECT_EQ(g->Planets[1].Population[0], 1100) << "the economy never grows the people";
    EXPECT_FLOAT_EQ(g->Races[1].ResearchTotal, 10.0f);
  }
}

TEST(PlanetEconomy, DamagedBuildingWorksAtHalfStrength) {
  auto g = MakePlanetGame();
  PutBuilding(*g, 1, 1, kSmallGenerator, 1, 1).NeedsWork = true;  // 5 power: nearest(2.5) = 2
  PutBuilding(*g, 2, 1, kPowerPlant, 2, 1).NeedsWork = true;      // 10 power: 5
  PutBuilding(*g, 3, 1, kFactory, 3, 1).NeedsWork = true;         // 15 production: 7.5
  PutBuilding(*g, 4, 1, kFactory, 4, 1).Building = true;          // under construction: nothing
  PutBuilding(*g, 5, 1, kFactory, 5, 1).Powered = false;          // unpowered: nothing
  UpdatePlanetEconomy(*g, 1);
  EXPECT_EQ(g->Planets[1].PowerProduced[0], 7);
  EXPECT_EQ(g->Planets[1].PowerUsed[0], 2);
  EXPECT_EQ(g->Planets[1].Production[0], 8);  // nearest(7.5)
}

TEST(PlanetPollution, SpreadsFromBuiltCellsOnly) {
  auto g = MakePlanetGame();  // planet 2 is unowned: tolerance 30, no cleaning
  Planet& planet = g->Planets[2];
  PutBuilding(*g, 1, 2, kBureau, 5, 5);  // makes no pollution of its own
  PutBuilding(*g, 2, 2, kBureau, 8, 9);
  PutBuilding(*g, 3, 2, kBureau, 10, 9);
  auto& grid = planet.PollutionGrid;
  grid[5][5] = 100;
  grid[6][5] = 200;  // empty: gives nothing to its built neighbour
  grid[1][1] = 7;    // alone
  grid[8][9] = 10;
  grid[10][9] = 10;
  UpdatePlanetPollution(*g, 2);
  EXPECT_EQ(grid[5][5], 40);  // keeps 40 %, takes nothing from the empty cell
  EXPECT_EQ(grid[6][5], 95);  // 80 of its own + 15 % from the built cell
  EXPECT_EQ(grid[5][6], 15);  // empty cell receiving from a built one
  EXPECT_EQ(grid[1][1], 3);   // nearest(2.8)
  EXPECT_EQ(grid[9][9], 4);   // 1.5 rounded to 2, then 3.5 rounded to 4
  EXPECT_EQ(grid[8][9], 4);
  int total = 0;
  for (int x = 1; x <= 11; ++x) {
    for (int y = 1; y <= 11; ++y) total += grid[x][y];
  }
  EXPECT_EQ(planet.Pollution[0], total);
}

TEST(PlanetPollution, HighPollutionAboveTheToleranceOnly) {
  struct Case {
    int owner;
    Integer start;
    Integer expected;
    bool high;
  };
  const Case cases[] = {
      {0, 75, 30, false},  // exactly the tolerance of 30
      {0, 78, 31, true},   // one more
      {1, 100, 36, true},  // owned: 3 cleaned from the cell and the start, tolerance 33
      {1, 90, 32, false},
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Planets[2].Owner[0] = static_cast<Integer>(c.owner);
    const PlanetBuilding& bureau = PutBuilding(*g, 1, 2, kBureau, 5, 5);
    g->Planets[2].PollutionGrid[5][5] = c.start;
    UpdatePlanetPollution(*g, 2);
    EXPECT_EQ(g->Planets[2].PollutionGrid[5][5], c.expected) << c.start;
    EXPECT_EQ(bureau.HighPollution, c.high) << c.start;
  }
}

TEST(PlanetPower, GoesToTheLowestSlotsFirst) {
  auto g = MakePlanetGame();
  g->Planets[1].PowerProduced[0] = 10;
  const PlanetBuilding& lab = PutBuilding(*g, 4, 1, kResearchLab, 1, 1);        // 3: 7 left
  PlanetBuilding& site = PutBuilding(*g, 7, 1, kFactory, 2, 1);                  // 2: 5 left
  site.Building = true;  // a building site takes its power too
  const PlanetBuilding& tower = PutBuilding(*g, 9, 1, kTower, 3, 1);            // 6: refused, -1 left
  const PlanetBuilding& bureau = PutBuilding(*g, 12, 1, kBureau, 4, 1);         // 1: refused
  const PlanetBuilding& plant = PutBuilding(*g, 15, 1, kPowerPlant, 5, 1);      // 0: powered
  const PlanetBuilding& elsewhere = PutBuilding(*g, 2, 2, kTower, 3, 1);        // other planet
  for (int b : {4, 7, 9, 12, 15}) g->PlanetBuildings[b].Powered = false;
  AssignPower(*g, 1);
  EXPECT_TRUE(lab.Powered);
  EXPECT_TRUE(site.Powered);
  EXPECT_FALSE(tower.Powered);
  EXPECT_FALSE(bureau.Powered);
  EXPECT_TRUE(plant.Powered);
  EXPECT_TRUE(elsewhere.Powered);
}

TEST(PlanetGold, SellsTheStockOnlyWithNothingToBuild) {
  struct Case {
    int building;
    bool needsWork;
    Integer construction;
    bool addToRace;
    Long stockAfter;
    Long income;
    Long maintenance;
  };
  const Case cases[] = {
      {kCapitol, false, 0, true, 5, 10, 0},  // 2 sold + 8 gold, times 1
      {kCapitol, false, 0, false, 5, 10, 0},
      {kCapitol, false, 3, true, 25, 8, 0},  // building: nothing sold
      {kCapitol, true, 0, true, 5, 3, 0},    // damaged: (2 + 4) x 0.5
      {kHousing, false, 0, true, 5, 0, 2},   // no gold multiplier: nothing
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    Planet& planet = g->Planets[1];
    PutBuilding(*g, 1, 1, c.building, 6, 6).NeedsWork = c.needsWork;
    planet.ProductionStock[0] = 25;
    planet.Construction[0] = c.construction;
    UpdatePlanetGold(*g, 1, c.addToRace);
    EXPECT_EQ(planet.ProductionStock[0], c.stockAfter);
    EXPECT_EQ(planet.Income[0], c.income);
    EXPECT_EQ(planet.Maintenance[0], c.maintenance);
    EXPECT_FLOAT_EQ(g->Races[1].Income, c.addToRace ? static_cast<float>(c.income) : 0.0f);
    EXPECT_FLOAT_EQ(g->Races[1].Upkeep, c.addToRace ? static_cast<float>(c.maintenance) : 0.0f);
  }
}

TEST(PlanetGold, UnownedPlanetEarnsNothing) {
  auto g = MakePlanetGame();
  PutBuilding(*g, 1, 2, kCapitol, 6, 6);
  g->Planets[2].ProductionStock[0] = 25;
  UpdatePlanetGold(*g, 2, true);
  EXPECT_EQ(g->Planets[2].ProductionStock[0], 25);
  EXPECT_EQ(g->Planets[2].Income[0], 0);
}

TEST(RaceBalance, ShipUpkeepRoundsEachShipThenSettlesTheTreasury) {
  auto g = MakePlanetGame();
  Race& race = g->Races[1];
  race.Treasury = 100;
  race.Income = 30;
  race.Upkeep = 4;
  const Integer costs[] = {25, 35, 14};  // 2.5 -> 2, 3.5 -> 4, 1.4 -> 1
  for (int s = 0; s < 3; ++s) {
    g->Ships[s + 1].InUse = true;
    g->Ships[s + 1].Owner = 1;
    g->Ships[s + 1].Cost = costs[s];
  }
  g->Ships[4] = g->Ships[1];
  g->Ships[4].Owner = 2;  // another race's ship
  BalanceRace(*g, 1);
  EXPECT_FLOAT_EQ(race.Upkeep, 11.0f);
  EXPECT_FLOAT_EQ(race.Treasury, 119.0f);

  race.ShipUpkeepRate = 0;  // no divisor: ships cost nothing rather than dividing by zero
  race.Upkeep = 0;
  BalanceRace(*g, 1);
  EXPECT_FLOAT_EQ(race.Upkeep, 0.0f);

  race.ShipUpkeepRate = -1;  // a negative rate is still a divisor: -2.5 -> -2, -3.5 -> -4, -1
  race.Upkeep = 0;
  BalanceRace(*g, 1);
  EXPECT_FLOAT_EQ(race.Upkeep, -7.0f);
}

}  // namespace
}  // namespace astrel
