#pragma once
// The row lookups of the data set. Each fills its current-row record in Game
// (or an element of a Game array). The cached ones return at once when the
// current row already holds the asked-for ID.
namespace astrel {

struct Game;

void LoadRace(Game& g, int id);          // position id - 1 -> RaceRow (cached)
void LoadPlanet(Game& g, int id);        // position id - 1 -> PlanetRow (cached)
void LoadEnvironment(Game& g, int id);   // position id - 1 -> EnvironmentRow (cached)
void LoadPlanCon(Game& g, int n);        // position n - 1 -> PlanConRow
void LoadBuilding(Game& g, int id);      // key id -> BuildingRow (cached)
void LoadBuildOrder(Game& g, int n);     // position n - 1 -> BuildOrder[n][1..2]
void LoadComponent(Game& g, int id);     // key id -> ComponentRow (cached)
void LoadWeaponOffset(Game& g, int n);   // position n -> OffsetRow
void LoadShip1Offset(Game& g, int n);    // position n -> OffsetRow
void LoadShipTemplate(Game& g, int race, int size);  // position size - 1 -> ShipTemplates[race][size]
void LoadShipSize(Game& g, int n);       // key n -> ShipSizes[n]
void LoadResearch(Game& g, int n);       // position n - 1 -> ResearchProjects[n]

}  // namespace astrel
