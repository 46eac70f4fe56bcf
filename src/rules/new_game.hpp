#pragma once
// The one new game of a run: the two races, the planets of the map with
// their first buildings and rubble, the home worlds, the first fleet and
// ships, the starting designs, the research projects and what each race may
// build. The steps run once, in the order NewGame gives them.
namespace astrel {

struct Game;

// Races 1 (the player) and 2, both from the first row of the race table.
void SetUpRaces(Game& g);
// The order in which extra building space opens on a planet grid.
void LoadBuildOrderTable(Game& g);
// Planets, initial buildings, rubble, home worlds, the first fleet and ships.
void SetUpPlanets(Game& g);
// Lays rubble on free cells of every planet from the game's generator,
// using building slots from firstSlot on; returns the first slot after the
// last tile (part of SetUpPlanets).
int ScatterRubble(Game& g, int firstSlot);
// Puts the first construction task on the home world (part of SetUpPlanets).
void StartFirstTask(Game& g);
// Rebuilds every planet grid from the planet sizes and the building list.
void BuildPlanetGrids(Game& g);
// Opens the extra cells granted by buildings that give building space.
void OpenBuildSlots(Game& g);
// Pixel widths of the digit sprites.
void SetDigitWidths(Game& g);
// Weapon and hull sprite offsets.
void LoadSpriteOffsets(Game& g);
// Hull templates, hull sizes and the five starting designs of each race.
void SetUpDesigns(Game& g);
// The nine research projects.
void LoadResearchProjects(Game& g);
// Building types every race may build at the start.
void SetUpBuildingAvailability(Game& g);
// Components and slot rows every race may use at the start.
void SetUpComponentAvailability(Game& g);

// All of the above in order, then the research lists and the construction
// queues. Needs the arrays dimensioned, Turn set and the data file open.
void NewGame(Game& g);

}  // namespace astrel
