#include "rules/economy.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "basic/numbers.hpp"
#include "data/loaders.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {
namespace {

constexpr double kLargestInteger = 32767;

// Population needed per point of output. A race whose divisor, with the
// buildings' adjustments, is not positive gets nothing from its people
// rather than a figure divided by zero.
double PerPopulation(double population, double divisor) {
  if (divisor <= 0) return 0;
  return population / divisor;
}

// The population cap and what goes with it; `Cap` is left unrounded because
// growth clamps against it before rounding.
struct PopulationCap {
  double Cap = 0;
  double PolFactor = 1;
  double BaseGrowth = 0;  // before a nearly full planet is slowed down
  int RaceIndex = 1;
  BuildingEffects Effects;
};

PopulationCap ComputePopulationCap(Game& g, int p) {
  Planet& planet = g.Planets[p];
  PopulationCap result;
  result.RaceIndex = OwnerOf(g, p) > 0 ? OwnerOf(g, p) : 1;
  const Race& race = g.Races[result.RaceIndex];
  LoadEnvironment(g, planet.Environment[0]);

  double cap = static_cast<double>(g.EnvironmentRow.PopMax) * race.Population;
  if (planet.Size[0] == 0) cap *= 0.5;
  if (planet.Size[0] == 2) cap *= 1.5;

  // Every full 500 units of pollution costs one unit of cap and 1 % growth.
  const double steps = Int(planet.Pollution[0] / 500.0);
  cap = std::max(0.0, cap - steps);  // pollution never takes a cap below zero
  result.PolFactor = 1 - steps / 100;

  result.Effects = SumBuildingEffects(g, p);
  cap += result.Effects.PopAdd;
  planet.MaxPopulation[0] = SaturatedCLng(cap);
  result.Cap = cap;
  result.BaseGrowth = static_cast<double>(g.EnvironmentRow.PopMod) * race.Growth *
                      result.Effects.GrowthSum * result.PolFactor;
  return result;
}

// A planet more than two thirds full grows only half as fast; shrinking
// is never eased.
double EasedGrowth(const Planet& planet, double growth) {
  const bool moreThanTwoThirdsFull = planet.MaxPopulation[0] / 3.0 < planet.Population[0] / 2.0;
  return moreThanTwoThirdsFull && growth > 1 ? (growth - 1) / 2 + 1 : growth;
}

// What the planet's people and buildings make in a turn, unrounded.
struct PlanetOutput {
  double Production = 0, Research = 0, Intelligence = 0;
};

PlanetOutput OutputOf(const Race& race, const BuildingEffects& fx, double pop) {
  return {PerPopulation(pop, static_cast<double>(race.Production) + fx.ProdPopAdd) + fx.ProdAdd,
          PerPopulation(pop, static_cast<double>(race.Research) + fx.ResearchPopAdd) + fx.ResearchAdd,
          PerPopulation(pop, race.Intelligence)};
}

}  // namespace

void ResetRaceTotals(Game& g) {
  for (int r = 1; r <= kMaxRaces; ++r) {
    Race& race = g.Races[r];
    race.ResearchTotal = 0;
    race.IntelligenceTotal = 0;
    race.Income = 0;
    race.Upkeep = 0;
  }
}

BuildingEffects SumBuildingEffects(Game& g, int p) {
  BuildingEffects sum;
  for (const int b : SlotsMaybeOn(g, p)) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || slot.PlanetId != p || !slot.Powered || slot.Building) continue;
    LoadBuilding(g, slot.BuildingId);
    // The halving works on a copy, made only then: it must not touch the
    // cached row.
    std::optional<BuildingRecord> halved;
    if (slot.NeedsWork) {
      BuildingRecord& row = halved.emplace(g.BuildingRow);
      // A damaged or half-converted building works at half strength.
      row.Growth /= 2;
      row.Gold /= 2;
      row.GoldPer /= 2;
      row.Research /= 2;
      row.ResearchPop /= 2;
      row.Intelligence /= 2;
      row.IntelligencePop /= 2;
      row.Prod /= 2;
      row.ProdPop /= 2;
      row.PowerProd = CInt(row.PowerProd / 2.0);
    }
    const BuildingRecord& row = halved ? *halved : g.BuildingRow;
    sum.PopAdd = static_cast<Single>(static_cast<double>(sum.PopAdd) + row.Pop);
    sum.GrowthSum = static_cast<Single>(static_cast<double>(sum.GrowthSum) + row.Growth);
    sum.ResearchAdd = static_cast<Single>(static_cast<double>(sum.ResearchAdd) + row.Research);
    sum.ResearchPopAdd =
        static_cast<Single>(static_cast<double>(sum.ResearchPopAdd) + row.ResearchPop);
    sum.PowerUse = SaturatedInteger(sum.PowerUse + row.Power);
    sum.PowerMade = SaturatedInteger(sum.PowerMade + row.PowerProd);
    if (row.ShipLimit == 0) {
      sum.ProdAdd = static_cast<Single>(static_cast<double>(sum.ProdAdd) + row.Prod);
      sum.ProdPopAdd = static_cast<Single>(static_cast<double>(sum.ProdPopAdd) + row.ProdPop);
    } else {
      // A shipyard's production goes to its ships only.
      sum.YardProd = static_cast<Single>(static_cast<double>(sum.YardProd) + row.Prod);
    }
    if (row.DefType == 1 && row.DefSubType >= 1 && row.DefSubType <= kDefenceSubTypes) {
      sum.DefCount[row.DefSubType] = WrapInteger(sum.DefCount[row.DefSubType] + 1);
      sum.DefCapacity[row.DefSubType] =
          SaturatedInteger(sum.DefCapacity[row.DefSubType] + row.DefSize);
    }
  }
  return sum;
}

void UpdatePlanetGrowth(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  const PopulationCap cap = ComputePopulationCap(g, p);
  const int owner = OwnerOf(g, p);
  if (owner == 0) return;
  Planet& planet = g.Planets[p];
  const Race& race = g.Races[owner];
  const BuildingEffects& fx = cap.Effects;
  const double pop = planet.Population[0];

  const PlanetOutput made = OutputOf(race, fx, pop);
  planet.Production[0] = SaturatedCLng(made.Production);
  planet.ProductionStock[0] = SaturatedCLng(planet.ProductionStock[0] + made.Production);
  // The yard's stock waits for an order; in a long game without one it stops
  // at the largest Integer instead of wrapping round to a negative stock.
  planet.ShipyardOutput[0] =
      CInt(std::min(static_cast<double>(planet.ShipyardOutput[0]) + fx.YardProd, kLargestInteger));
  planet.ResearchOutput[0] = SaturatedCInt(made.Research);
  planet.IntelligenceOutput[0] = SaturatedCInt(made.Intelligence);
  planet.PowerUsed[0] = fx.PowerUse;
  planet.PowerProduced[0] = fx.PowerMade;

  const double growth = EasedGrowth(planet, cap.BaseGrowth);
  double newPop = growth * pop;
  if (newPop > cap.Cap) newPop = cap.Cap;
  planet.Population[0] = SaturatedCLng(newPop);

  // Each holding building adds one unit a turn while the stock is short.
  for (int k = 1; k <= kDefenceSubTypes; ++k) {
    if (fx.DefCount[k] > 0 && fx.DefCapacity[k] > planet.DefenceStock[0][k]) {
      planet.DefenceStock[0][k] = SaturatedInteger(planet.DefenceStock[0][k] + fx.DefCount[k]);
    }
  }
}

void UpdatePlanetEconomy(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  const PopulationCap cap = ComputePopulationCap(g, p);
  Planet& planet = g.Planets[p];
  const Race& race = g.Races[cap.RaceIndex];
  const BuildingEffects& fx = cap.Effects;
  const double pop = planet.Population[0];

  // The rate shown is the Single the record holds, eased from its own value.
  const Single baseRate = static_cast<Single>(cap.BaseGrowth);
  planet.GrowthRate[0] = static_cast<Single>(EasedGrowth(planet, baseRate));
  const PlanetOutput made = OutputOf(race, fx, pop);
  planet.Production[0] = SaturatedCLng(made.Production);
  planet.ResearchOutput[0] = SaturatedCInt(made.Research);
  planet.IntelligenceOutput[0] = SaturatedCInt(made.Intelligence);
  planet.PowerUsed[0] = fx.PowerUse;
  planet.PowerProduced[0] = fx.PowerMade;

  const int owner = OwnerOf(g, p);
  if (owner > 0) {
    Race& ownerRace = g.Races[owner];
    ownerRace.ResearchTotal =
        static_cast<Single>(static_cast<double>(ownerRace.ResearchTotal) + made.Research);
    ownerRace.IntelligenceTotal =
        static_cast<Single>(static_cast<double>(ownerRace.IntelligenceTotal) + made.Intelligence);
  }
}

void UpdatePlanetPollution(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  Planet& planet = g.Planets[p];
  LoadEnvironment(g, planet.Environment[0]);
  int tolerance = g.EnvironmentRow.Pollution;
  int cleaning = 0;
  const int owner = OwnerOf(g, p);
  if (owner > 0) {
    LoadRace(g, g.Races[owner].RaceId);
    tolerance += g.RaceRow.Recycle;
    cleaning = g.RaceRow.Recycle;
  }
  for (const int b : SlotsMaybeOn(g, p)) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || slot.PlanetId != p) continue;
    LoadBuilding(g, slot.BuildingId);
    if (g.BuildingRow.Pollution < 0) cleaning -= g.BuildingRow.Pollution;
  }

  auto& grid = planet.PollutionGrid;
  if (cleaning > 0) {
    for (int x = 1; x <= kGridSize; ++x) {
      for (int y = 1; y <= kGridSize; ++y) {
        if (grid[x][y] > 0) grid[x][y] = SaturatedInteger(grid[x][y] - cleaning);
      }
    }
  }

  // Pollution spreads only between built cells: a cell keeps 40 % of its
  // own and takes 15 % from each built neighbour, rounded step by step.
  auto built = [&](int x, int y) { return BuildingAt(g, p, x, y) > 0; };
  PlanetGrid<Integer> next{};
  for (int x = 1; x <= kGridSize; ++x) {
    for (int y = 1; y <= kGridSize; ++y) {
      int s = 0;
      if (built(x, y)) {
        LoadBuilding(g, g.PlanetBuildings[BuildingAt(g, p, x, y)].BuildingId);
        const int q = g.BuildingRow.Pollution;
        s = q - cleaning;
        if (q < 0) s -= tolerance;
      }
      s = SaturatedCInt(grid[x][y] * 0.4 + s);
      if (x > 1 && built(x - 1, y)) s = SaturatedCInt(grid[x - 1][y] * 0.15 + s);
      if (x < kGridSize && built(x + 1, y)) s = SaturatedCInt(grid[x + 1][y] * 0.15 + s);
      if (y > 1 && built(x, y - 1)) s = SaturatedCInt(grid[x][y - 1] * 0.15 + s);
      if (y < kGridSize && built(x, y + 1)) s = SaturatedCInt(grid[x][y + 1] * 0.15 + s);
      next[x][y] = static_cast<Integer>(s);
    }
  }

  Integer total = 0;
  for (int x = 1; x <= kGridSize; ++x) {
    for (int y = 1; y <= kGridSize; ++y) {
      if (next[x][y] < 0) next[x][y] = 0;
      grid[x][y] = next[x][y];
      total = SaturatedInteger(total + next[x][y]);
      if (built(x, y)) {
        g.PlanetBuildings[BuildingAt(g, p, x, y)].HighPollution = next[x][y] > tolerance;
      }
    }
  }
  planet.Pollution[0] = total;
}

void AssignPower(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  // Power goes to the buildings in slot order; the first refused one
  // leaves less for all after it.
  int remaining = g.Planets[p].PowerProduced[0];
  for (const int b : SlotsMaybeOn(g, p)) {
    PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || slot.PlanetId != p) continue;
    LoadBuilding(g, slot.BuildingId);
    slot.Powered = true;
    const int power = g.BuildingRow.Power;
    if (power > 0) {
      if (power > remaining) slot.Powered = false;
      remaining = SaturatedInteger(remaining - power);
    }
  }
}

void UpdatePlanetGold(Game& g, int p, bool addToRace) {
  if (!IsPlanet(g, p)) return;
  const int owner = OwnerOf(g, p);
  if (owner == 0) return;
  Planet& planet = g.Planets[p];
  Race& race = g.Races[owner];

  double goldSum = 0, goldPerSum = 0, maintSum = 0;
  for (const int b : SlotsMaybeOn(g, p)) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || slot.PlanetId != p || slot.Building) continue;
    LoadBuilding(g, slot.BuildingId);
    double gold = g.BuildingRow.Gold, goldPer = g.BuildingRow.GoldPer;
    if (slot.NeedsWork) {
      gold /= 2;
      goldPer /= 2;
    }
    goldSum += gold;
    goldPerSum += goldPer;
    maintSum += g.BuildingRow.Maintenance;
  }

  // Production with nothing to build is sold for gold in whole units.
  Long sold = 0;
  if (planet.Construction[0] == 0 && race.Gold > 0) {
    sold = planet.ProductionStock[0] / race.Gold;
    planet.ProductionStock[0] = planet.ProductionStock[0] % race.Gold;
  }

  const double income = (sold + goldSum) * goldPerSum;
  if (addToRace) {
    race.Income = static_cast<Single>(static_cast<double>(race.Income) + Int(income));
    race.Upkeep = static_cast<Single>(static_cast<double>(race.Upkeep) + Int(maintSum));
  }
  planet.Income[0] = SaturatedCLng(Int(income));
  planet.Maintenance[0] = SaturatedCLng(Int(maintSum * g.Races[1].MaintenanceRate));
}

void BalanceRace(Game& g, int r) {
  if (!IsRace(r)) return;
  Race& race = g.Races[r];
  const double divisor = static_cast<double>(race.ShipUpkeepRate) * 10;
  Integer ships = 0;
  if (divisor != 0) {  // a rate of 0 leaves the fleet free of upkeep
    for (int s = 1; s <= kMaxShips; ++s) {
      const Ship& ship = g.Ships[s];
      if (ship.InUse && ship.Owner == r) ships = SaturatedInteger(ships + SaturatedCInt(ship.Cost / divisor));
    }
  }
  race.Upkeep = static_cast<Single>(static_cast<double>(race.Upkeep) + ships);
  race.Treasury = static_cast<Single>(static_cast<double>(race.Income) + race.Treasury -
                                      race.Upkeep);
}

}  // namespace astrel
