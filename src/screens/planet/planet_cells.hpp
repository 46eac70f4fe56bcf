#pragma once
// What the planet screen asks of the cells of the planet shown.
namespace astrel {

struct Game;

// The building slot standing on the selected cell of CurrentPlanet, 0 when
// the cell is empty, unusable or none is selected.
int SelectedCellBuilding(const Game& g);
// The selected cell's grid entry: -1 unusable, 0 free (or no cell), else a slot.
int SelectedCellEntry(const Game& g);
// The selected cell holds rubble.
bool SelectedCellHoldsRubble(const Game& g);
// A building without pending work stands on the selected cell; its row is
// then the loaded building row.
bool SelectedBuildingWorkable(Game& g);
// The same, and the building is finished: it can be demolished or cleared
// with one click. A building under construction is stopped in its work panel.
bool SelectedBuildingDemolishable(Game& g);
// Some cell of the grid, the empty border included, is free.
bool PlanetHasEmptyCell(const Game& g);
// The player's own planet.
bool IsOwnPlanet(const Game& g);
// The building slot that stands on cell (col, row) of CurrentPlanet, 0 if none.
int BuildingOnCell(const Game& g, int col, int row);

}  // namespace astrel
