/*
 * Draws the left panel of the overview: the header with name and step arrows, the planet's
 * figures, the line on current construction, the order buttons and the detail below. The figures
 * arrive ready as text in PlanetViewTexts, while construction and buttons are worked out from the
 * game state. Text flows down from the last text position, so the header belongs before the panel.
 * DrawOverviewPanel indexes Planets with CurrentPlanet unchecked and so needs a valid planet; only
 * the header copes without one.
 */
#include "screens/planet/planet_overview.hpp"

#include "basic/qbcolor.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/construction.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/building_detail.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_text.hpp"
#include "screens/planet/planet_view_texts.hpp"
#include "state/game.hpp"
#include "windows/text_entry_window.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

void DrawButton(Game& g, int x, int y, int cellX, int cellY) {
  Blit(g.Screen, x, y, kButtonW, kButtonH, g.MainBut, cellX, cellY, BlitMode::Copy);
}

// Sets no position, colour or weight: the lines go on from what DrawPlanetHeader leaves behind.
void DrawFigures(Game& g, const PlanetViewTexts& t) {
  PrintZoned(g, " Owner", t.Owner);
  PrintZoned(g, " Size", t.Size);
  PrintZoned(g, " Environment", t.Environment);
  PrintZoned(g, " Population", t.Population + " /" + PrintedNumber(t.PopulationCap));
  PrintZoned(g, " Growth", t.Growth);
  PrintZoned(g, " Power/Pol", t.PowerUsed + "/" + t.PowerProduced + "  " + t.Pollution);
  PrintZoned(g, " Gold", t.Income + " - " + t.Maintenance + " = " + t.NetGold);
  PrintZoned(g, " Prod/Jobs", t.Production + "  " + t.Tasks + "/" + t.MaxTasks);
  PrintZoned(g, " Res/Int", t.Research + "  " + t.Intelligence);
  PrintZoned(g, "", "");
}

void DrawConstructionLine(Game& g) {
  const Planet& p = g.Planets[g.CurrentPlanet];
  // View 0 shows the first construction entry, any other view the second.
  const int b = p.Construction[g.PlanetScreen.ViewIndex == 0 ? 0 : 1];
  SetTextPos(g.Screen, 0, kConstructionY);
  // An entry that isn't a slot of this planet reads as "Nothing" and is never used as an index.
  if (!SlotOnPlanet(g, b, g.CurrentPlanet)) {
    PrintZoned(g, " Building", "Nothing");
    return;
  }
  // Estimate first, then load: TaskProgress gets a writable g, and the name is read from the
  // shared row afterwards.
  const TaskEstimate estimate = TaskProgress(g, g.CurrentPlanet, b);
  LoadBuilding(g, g.PlanetBuildings[b].BuildingId);
  PrintZoned(g, TaskWord(g, b),
             g.BuildingRow.Name.Stored() + ProgressText(estimate.Percent, estimate.TurnsLeft));
}

void DrawOrderButtons(Game& g) {
  const Planet& p = g.Planets[g.CurrentPlanet];
  if (IsOwnPlanet(g)) {
    if (PlanetHasEmptyCell(g)) DrawButton(g, kBuildButtonX, kOverviewButtonY, kBuildCellX, kBuildCellY);
    if (SelectedBuildingDemolishable(g)) {
      // Clear and demolish differ in picture only; the hit test reports both as planet work 2.
      if (SelectedCellHoldsRubble(g)) {
        DrawButton(g, kSecondButtonX, kOverviewButtonY, kClearCellX, kClearCellY);
      } else {
        DrawButton(g, kSecondButtonX, kOverviewButtonY, kDemolishCellX, kDemolishCellY);
      }
    }
  } else if (p.Colonisable) {
    DrawButton(g, kSecondButtonX, kOverviewButtonY, kColoniseCellX, kColoniseCellY);
  }
}

}  // namespace

const char* TaskWord(const Game& g, int b) {
  const PlanetBuilding& slot = g.PlanetBuildings[b];
  if (slot.Building) return " Building";
  // A slot without any work is also called building, so the rubble and upgrade tests concern only
  // slots that need work.
  if (!slot.NeedsWork) return " Building";
  if (slot.BuildingId == kRubbleBuilding) return " Clearing";
  return slot.UpgradeTo != 0 ? " Upgrading" : " Repairing";
}

void DrawPlanetHeader(Game& g) {
  Surface& s = g.Screen;
  SetBold(s, false);
  SetForeColor(s, kWhite);
  // The box is drawn before the name, which is printed over it.
  DrawNameBox(g, kNameBoxX, kNameBoxY);
  SetTextPos(s, 0, kHeaderY);
  PrintZoned(g, " Name", IsPlanet(g, g.CurrentPlanet) ? g.Planets[g.CurrentPlanet].Name.Trimmed() : "");
  const int previousRow = g.PressedArea == kHotPlanetPrevious ? 16 : 0;
  const int nextRow = g.PressedArea == kHotPlanetNext ? 16 : 0;
  Blit(s, kPreviousX, kStepArrowY, 16, 16, g.Icon16, kPreviousCellX, previousRow, BlitMode::Copy);
  Blit(s, kNextX, kStepArrowY, 16, 16, g.Icon16, kNextCellX, nextRow, BlitMode::Copy);
}

void DrawOverviewPanel(Game& g, const PlanetViewTexts& texts) {
  DrawFigures(g, texts);
  DrawConstructionLine(g);
  DrawOrderButtons(g);
  SetTextPos(g.Screen, 0, kDetailY);
  DrawOverviewDetail(g);
}

}  // namespace astrel
