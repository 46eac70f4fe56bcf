/*
 * Draws the planet's cells with their buildings, progress bars and status markers, and finds the
 * building under the pointer. DrawGrid visits each cell and hands a standing building to
 * DrawBuilding, which returns the free place for a pollution marker. Bars take their length from
 * GridBarWidth, which may load another building row as it works. Code that needs the drawn
 * building's own row must therefore read it before the bar is drawn.
 */
#include "screens/planet/planet_grid.hpp"

#include <algorithm>

#include "basic/numbers.hpp"
#include "basic/qbcolor.hpp"
#include "basic/random.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/building_detail.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_text.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

constexpr int kBarLength = 30;
constexpr int kBarCellX = 24, kBarCellY = 210;
constexpr int kMarkerStep = 10;
constexpr int kNoPowerStep = 16;

// A bar of work done over work needed; a task whose total is unknown shows
// full, and no bar leaves its cell.
int BarWidth(double done, double total) {
  // A total below 1 is caught before the division. Otherwise 20 of 60 gives 10 pixels, and 90 of
  // 60 is cut from 45 to 30.
  if (total < 1) return kBarLength;
  return std::clamp<int>(CInt(done * kBarLength / total), 0, kBarLength);
}

bool PointerOverCell(const Game& g, int x, int y) {
  // The pointer is in window coordinates and the cell in buffer coordinates, hence the offsets.
  // The bounds themselves do not count as inside, and the band lies one pixel higher than the
  // cell.
  return x + kBufferX < g.MouseX && g.MouseX < x + kBufferX + kCell && y + kBufferY - 1 < g.MouseY &&
         g.MouseY < y + kBufferY - 1 + kCell;
}

// The bar along the foot of the cell at (x, y).
void DrawProgressBar(Game& g, int b, int x, int y) {
  Blit(g.Screen, x + 1, y + 29, GridBarWidth(g, b), 2, g.MainBut, kBarCellX, kBarCellY, BlitMode::Copy);
}

struct MarkerPlace {
  int X, Y;
};

// The picture, the bar and the markers of slot b standing at (x, y); returns
// where a further marker goes.
MarkerPlace DrawBuilding(Game& g, int b, int x, int y) {
  const PlanetBuilding slot = g.PlanetBuildings[b];
  LoadBuilding(g, slot.BuildingId);
  // The picture goes first, both to lie under the bar and markers and because an upgrade's bar
  // loads the row of the new type.
  DrawBuildingPicture(g, x, y, g.BuildingRow.Graphic);
  MarkerPlace marker{x, y + 1};
  const bool rubble = slot.BuildingId == kRubbleBuilding;
  if (slot.NeedsWork) {
    DrawProgressBar(g, b, x, y);
    DrawMarker(g, x, y + 1, kMarkerWork);
    // Each work or construction marker moves the next one 10 pixels to the right, so a slot with
    // both shows them side by side.
    marker.X = x + kMarkerStep;
  }
  if (slot.Building) {
    DrawProgressBar(g, b, x, y);
    DrawMarker(g, marker.X, marker.Y, kMarkerConstruction);
    marker.X += kMarkerStep;
  }
  if (!slot.Powered && !rubble) {
    DrawMarker(g, marker.X, marker.Y, kMarkerNoPower);
    marker.X += kNoPowerStep;
    // The no-power step of 16 always passes x + 15, so whatever follows starts a second row at the
    // cell's left edge.
    if (marker.X > x + 15) marker = {x, y + 15};
  }
  return marker;
}

void PrintPollution(Game& g, int x, int y, int pollution) {
  SetForeColor(g.Screen, kWhite);
  SetBold(g.Screen, false);
  SetTextPos(g.Screen, x + 2, y + 2);
  PrintTextNoNewline(g, g.Screen, NumberText(static_cast<long long>(pollution)));
}

}  // namespace

int GridBarWidth(Game& g, int b) {
  const PlanetBuilding slot = g.PlanetBuildings[b];
  // Pending work is tested before construction, and each task has its own measure. Rubble compares
  // progress with hit points, an upgrade compares progress with the new type's cost, and a repair
  // compares hit points with the full figure. A building at 50 of 100 hit points therefore starts
  // its repair with a bar of 15.
  if (slot.NeedsWork) {
    if (slot.BuildingId == kRubbleBuilding) {
      if (slot.HitPoints < 1) return kBarLength;
      return BarWidth(slot.Progress, slot.HitPoints);
    }
    if (slot.UpgradeTo != 0) {
      LoadBuilding(g, slot.UpgradeTo);
      return BarWidth(slot.Progress, static_cast<double>(g.BuildingRow.Cost));
    }
    LoadBuilding(g, slot.BuildingId);
    return BarWidth(slot.HitPoints, g.BuildingRow.DefHits);
  }
  if (slot.Building) {
    LoadBuilding(g, slot.BuildingId);
    return BarWidth(slot.Progress, static_cast<double>(g.BuildingRow.Cost));
  }
  return 0;
}

int BuildingUnderPointer(const Game& g) {
  for (int col = 1; col <= kGridCells; ++col) {
    for (int row = 1; row <= kGridCells; ++row) {
      const int b = BuildingOnCell(g, col, row);
      if (b != 0 && PointerOverCell(g, CellX(col), CellY(row))) return b;
    }
  }
  return 0;
}

void DrawGrid(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  const Planet& planet = g.Planets[g.CurrentPlanet];
  const int v = g.PlanetScreen.ViewIndex == 0 ? 0 : 1;
  if (planet.Environment[v] >= 1) LoadEnvironment(g, planet.Environment[v]);
  const EnvironmentRecord ground = g.EnvironmentRow;
  // The same start for the same planet, frame after frame.
  Randomize(g.Random, g.CurrentPlanet);
  for (int col = 1; col <= kGridCells; ++col) {
    for (int row = 1; row <= kGridCells; ++row) {
      const int x = CellX(col), y = CellY(row);
      MarkerPlace marker{x, y + 1};
      const int b = BuildingOnCell(g, col, row);
      if (b != 0) {
        // An occupied cell takes the marker place that DrawBuilding returns, so the pollution
        // marker does not cover the others.
        marker = DrawBuilding(g, b, x, y);
      } else if (planet.BuildingGrid[col][row] == 0) {
        DrawBuildingPicture(g, x, y, ground.MapTile32);
      }
      // This is the reverse of the sum in SelectedCellEntry: on a grid eight wide, column 2 of row
      // 2 is cell 10.
      if (g.PlanetScreen.SelectedCell == col + kGridCells * (row - 1)) {
        BlitMasked(g.Screen, x, y, kCell, kCell, g.Icon32, 96, 32, 96, 0);
      }
      // Pollution equal to the environment's own level is not marked: with a level of 5, the
      // marker appears from 6.
      if (planet.PollutionGrid[col][row] > ground.Pollution) {
        DrawMarker(g, marker.X, marker.Y, kMarkerPollution);
      }
      if (g.DebugMode) PrintPollution(g, x, y, planet.PollutionGrid[col][row]);
    }
  }
  // Without a new start from the clock, later draws from g.Random would follow the planet's fixed
  // seed after every frame.
  Randomize(g.Random, g.Machine.SecondsSinceMidnight());
}

}  // namespace astrel
