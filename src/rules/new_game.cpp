#include "rules/new_game.hpp"

#include "state/game.hpp"

namespace astrel {

void SetUpRaces(Game&) {}
void LoadBuildOrderTable(Game&) {}
void SetUpPlanets(Game&) {}
void BuildPlanetGrids(Game&) {}
void OpenBuildSlots(Game&) {}
void SetDigitWidths(Game&) {}
void LoadSpriteOffsets(Game&) {}
void SetUpDesigns(Game&) {}
void LoadResearchProjects(Game&) {}
void SetUpBuildingAvailability(Game&) {}
void SetUpComponentAvailability(Game&) {}
void NewGame(Game&) {}

}  // namespace astrel
