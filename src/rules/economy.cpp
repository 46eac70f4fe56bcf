#include "rules/economy.hpp"

#include "state/game.hpp"

namespace astrel {

void ResetRaceTotals(Game&) {}
BuildingEffects SumBuildingEffects(Game&, int) { return {}; }
void UpdatePlanetGrowth(Game&, int) {}
void UpdatePlanetEconomy(Game&, int) {}
void UpdatePlanetPollution(Game&, int) {}
void AssignPower(Game&, int) {}
void UpdatePlanetGold(Game&, int, bool) {}
void BalanceRace(Game&, int) {}

}  // namespace astrel
