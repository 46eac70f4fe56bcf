/*
 * Picks the building to describe, draws its picture, prints its description or effects, and ends
 * with its state lines. DrawOverviewDetail loads the building's row first, because the picture and
 * the effect lines are read from that shared row. Text runs downwards from the current text
 * position, so the order of the calls is the order on the screen.
 */
#include "screens/planet/building_detail.hpp"

#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/construction.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/building_effects.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_text.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

constexpr int kRightButton = 2;

// Marker and words are on one line; the words begin past the marker.
void StatusLine(Game& g, int column, std::string_view words, std::string_view after) {
  Surface& s = g.Screen;
  const int y = GetTextPos(s).Y;
  DrawMarker(g, kStatusIconX, y, column);
  // The text position goes back to the left edge, so the spaces that open `words` are what keep
  // them clear of the marker.
  SetTextPos(s, 0, y);
  if (after.empty()) {
    PrintText(g, s, words);
  } else {
    PrintZoned(g, words, after);
  }
}

bool PointerOnDetailPicture(const Game& g) {
  return kDetailPictureArea.Contains(BufferX(g.MouseX), BufferY(g.MouseY));
}

}  // namespace

void DrawBuildingPicture(Game& g, int x, int y, int graphic) {
  Blit(g.Screen, x, y, kCell, kCell, g.Icon32, kCell * graphic, 0, BlitMode::Copy);
}

void DrawMarker(Game& g, int x, int y, int column) {
  // `column` is a pixel offset in Icon16, not an index; the mask lies 16 pixels below its picture.
  BlitMasked(g.Screen, x, y, 16, 16, g.Icon16, column, 16, column, 0);
}

void DrawStatusLines(Game& g, int b) {
  if (!SlotOnPlanet(g, b, g.CurrentPlanet)) return;
  const PlanetBuilding slot = g.PlanetBuildings[b];
  // At most one work line is printed: construction goes before pending work, and rubble is tested
  // before an upgrade. Power and pollution lines can follow it.
  if (slot.Building || slot.NeedsWork) {
    const TaskEstimate estimate = TaskProgress(g, g.CurrentPlanet, b);
    const std::string progress = ProgressText(estimate.Percent, estimate.TurnsLeft);
    if (slot.Building) {
      StatusLine(g, kMarkerConstruction, "      Building", progress);
    } else if (slot.BuildingId == kRubbleBuilding) {
      StatusLine(g, kMarkerWork, "      Clearing", progress);
    } else if (slot.UpgradeTo != 0) {
      StatusLine(g, kMarkerWork, "      Upgrading", progress);
    } else {
      StatusLine(g, kMarkerWork, "      Repairing", progress);
    }
  }
  // Rubble draws no power and is never said to lack it.
  if (!slot.Powered && slot.BuildingId != kRubbleBuilding) StatusLine(g, kMarkerNoPower, "      No Power.", "");
  if (slot.HighPollution) StatusLine(g, kMarkerPollution, "      High Pollution.", "");
}

void DrawOverviewDetail(Game& g) {
  int b = SlotOnPlanet(g, g.PlanetScreen.HoverBuilding, g.CurrentPlanet) ? g.PlanetScreen.HoverBuilding : 0;
  // A selected building with pending work is not workable, so b stays 0 and only its state lines
  // appear below.
  if (b == 0 && SelectedBuildingWorkable(g)) b = SelectedCellBuilding(g);
  if (b != 0) {
    LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
    DrawBuildingPicture(g, kDetailPictureX, kDetailPictureY, g.BuildingRow.Graphic);
    // The effects stay up while the right button is held over a building or over the detail
    // picture itself.
    const bool effects =
        g.MouseButton == kRightButton && (g.PlanetScreen.HoverBuilding != 0 || PointerOnDetailPicture(g));
    if (effects) {
      PrintLineAt(g, kDetailTextX, g.BuildingRow.Name.Trimmed());
      PrintBuildingEffects(g, kDetailTextX);
    } else {
      PrintDescription(g, kDetailTextX);
    }
  }
  // The state lines also tell of work on the selected cell that is not
  // described above.
  DrawStatusLines(g, b != 0 ? b : SelectedCellBuilding(g));
}

}  // namespace astrel
