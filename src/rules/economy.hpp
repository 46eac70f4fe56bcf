#pragma once
// The planet economy of a turn: population cap and growth, the outputs of
// the buildings, the pollution grid, power, gold and each race's treasury.
// Every figure is element 0 of the planet's per-race lists.
#include <array>

#include "basic/types.hpp"

namespace astrel {

struct Game;

// What the working buildings of a planet add up to this turn.
struct BuildingEffects {
  Single PopAdd = 0;
  Single GrowthSum = 1.0f;
  Single ResearchAdd = 0, ResearchPopAdd = 0;
  Single ProdAdd = 0, ProdPopAdd = 0;
  Single YardProd = 0;
  Integer PowerUse = 0, PowerMade = 0;
  std::array<Integer, 11> DefCount{};     // per defence sub-type 1..10
  std::array<Integer, 11> DefCapacity{};  // per defence sub-type 1..10
};

// The rubble left by a demolition or a ruined building.
inline constexpr int kRubbleBuilding = 13;

void ResetRaceTotals(Game& g);
BuildingEffects SumBuildingEffects(Game& g, int p);
void UpdatePlanetGrowth(Game& g, int p);
void UpdatePlanetEconomy(Game& g, int p);
void UpdatePlanetPollution(Game& g, int p);
void AssignPower(Game& g, int p);
void UpdatePlanetGold(Game& g, int p, bool addToRace);
void BalanceRace(Game& g, int r);

}  // namespace astrel
