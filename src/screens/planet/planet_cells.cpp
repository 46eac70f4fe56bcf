/*
 * Translates the selected cell number into a grid entry and then into a building slot, which the
 * other tests build on. Cells count from 1 along each row.
 */
#include "screens/planet/planet_cells.hpp"

#include "data/loaders.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"

namespace astrel {

int SelectedCellEntry(const Game& g) {
  const int c = g.PlanetScreen.SelectedCell;
  if (c < 1 || c > kGridSize * kGridSize || !IsPlanet(g, g.CurrentPlanet)) return 0;
  // The grid is indexed column first. If kGridSize were 8, cell 10 would be column 2, row 2.
  return g.Planets[g.CurrentPlanet].BuildingGrid[(c - 1) % kGridSize + 1][(c - 1) / kGridSize + 1];
}

int SelectedCellBuilding(const Game& g) {
  const int b = SelectedCellEntry(g);
  return SlotOnPlanet(g, b, g.CurrentPlanet) ? b : 0;
}

bool SelectedCellHoldsRubble(const Game& g) {
  const int b = SelectedCellBuilding(g);
  return b != 0 && g.PlanetBuildings[b].BuildingId == kRubbleBuilding;
}

bool SelectedBuildingWorkable(Game& g) {
  const int b = SelectedCellBuilding(g);
  // Pending work ends the test before the load, so the shared building row changes only when the
  // answer is true.
  if (b == 0 || g.PlanetBuildings[b].NeedsWork) return false;
  LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
  return true;
}

bool SelectedBuildingDemolishable(Game& g) {
  // The workable test must stand first: it rules out slot 0 before the slot is read.
  return SelectedBuildingWorkable(g) && !g.PlanetBuildings[SelectedCellBuilding(g)].Building;
}

bool PlanetHasEmptyCell(const Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return false;
  const Planet& p = g.Planets[g.CurrentPlanet];
  for (int x = 0; x <= kGridSize; ++x) {
    for (int y = 0; y <= kGridSize; ++y) {
      if (p.BuildingGrid[x][y] == 0) return true;
    }
  }
  return false;
}

bool IsOwnPlanet(const Game& g) { return OwnerOf(g, g.CurrentPlanet) == 1; }

int BuildingOnCell(const Game& g, int col, int row) {
  const int b = BuildingAt(g, g.CurrentPlanet, col, row);
  if (!SlotOnPlanet(g, b, g.CurrentPlanet)) return 0;
  const PlanetBuilding& slot = g.PlanetBuildings[b];
  // Only the cell recorded as the building's own position matches.
  return slot.GridX == col && slot.GridY == row ? b : 0;
}

}  // namespace astrel
