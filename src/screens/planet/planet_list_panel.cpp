/*
 * Draws the left panel of the list modes and answers which row the pointer is on. ChoiceList holds
 * the row count in element 0 and the building types from element 1, and every walk over the rows
 * goes through ChoiceRowCount. Rows, description and buttons follow from the mode, the scroll
 * offset, the chosen row and the selected cell. Each part that shows a building loads it into the
 * shared g.BuildingRow first, so the parts must be drawn one after the other. The scroll arrows
 * use the same conditions as the hit test; change both together.
 */
#include "screens/planet/planet_list_panel.hpp"

#include <algorithm>
#include <string>

#include "basic/qbcolor.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/percent_bar.hpp"
#include "draw/text.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/planet_choices.hpp"
#include "screens/planet/building_detail.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_text.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

// Where a name lies in MainBut and how large it is. The place on the screen is the same for each
// label, so only the source differs.
struct SubTypeLabel {
  int X, Y, W, H;
};

// The eleven sub-type names as lettered in MainBut, "All Buildings" first.
constexpr SubTypeLabel kSubTypeLabels[] = {
    {223, 295, 69, 13}, {292, 295, 70, 11}, {223, 308, 44, 13}, {267, 308, 52, 13},
    {223, 321, 71, 11}, {294, 321, 54, 10}, {223, 332, 63, 13}, {286, 333, 36, 9},
    {223, 345, 63, 13}, {286, 342, 39, 13}, {319, 306, 32, 10},
};

// The strip is joined from two pieces, 190 + 72 = 262 pixels wide, and must be copied before the
// title is printed on it. Bold is switched off again so that the rows print plain.
void DrawTitle(Game& g) {
  Surface& s = g.Screen;
  SetBold(s, true);
  SetForeColor(s, kWhite);
  Blit(s, 0, 0, 190, 18, g.MainBut, 24, 241, BlitMode::Copy);
  Blit(s, 190, 0, 72, 18, g.MainBut, 150, 241, BlitMode::Copy);
  PrintCentred(g, s, ListTitle(g), kListTitleCentre, kListTitleY);
  SetBold(s, false);
}

const char* QueueTaskWord(const Game& g, int n) {
  // Rubble is recognised by its type before the task kind is asked, or clearing would be named
  // after one of the other kinds.
  if (g.PlanetScreen.ChoiceList[n] == kRubbleBuilding) return "  Clearing";
  switch (QueueInfoAt(g, 0, n)) {
    case 0: return "  Building";
    case 1: return "  Upgrading";
    default: return "  Repairing";
  }
}

// The pressed picture lies 16 pixels lower in Icon16. Both HotIndex and PressedArea must match:
// the area alone would press the arrows of every row at once.
void DrawQueueArrows(Game& g, int n, int count, int top) {
  const bool pressed = g.HotIndex == n;
  if (n > 1) {
    const int row = pressed && g.PressedArea == kHotQueueUp ? 16 : 0;
    Blit(g.Screen, kQueueArrowX, top, 16, 16, g.Icon16, 80, row, BlitMode::Copy);
  }
  if (n < count) {
    const int row = pressed && g.PressedArea == kHotQueueDown ? 16 : 0;
    Blit(g.Screen, kQueueArrowX, top + 16, 16, 16, g.Icon16, 96, row, BlitMode::Copy);
  }
}

void DrawRow(Game& g, int n, int count, int top) {
  Surface& s = g.Screen;
  const bool queue = g.PlanetScreen.Mode == kPlanetQueueList;
  LoadBuilding(g, g.PlanetScreen.ChoiceList[n]);
  DrawBuildingPicture(g, kListPictureX, top, g.BuildingRow.Graphic);
  // A queue row starts its name higher, at 2 instead of 10, to leave room for the task word and
  // the bar. PrintLineAt is given only an x, so the name has to be printed first.
  SetTextPos(s, kListNameX, top + (queue ? 2 : 10));
  PrintText(g, s, g.BuildingRow.Name.Trimmed());
  if (queue) {
    PrintLineAt(g, kQueueTaskX, QueueTaskWord(g, n));
    DrawPercentBar(g, kQueueBarX, top + 16, QueueInfoAt(g, 1, n), QueueInfoAt(g, 2, n));
    DrawQueueArrows(g, n, count, top);
  }
  // The frame comes last because it lies on top of the building's picture.
  if (g.PlanetScreen.ListChoice == n) BlitMasked(s, kListPictureX, top, kCell, kCell, g.Icon32, 96, 32, 96, 0);
}

void DrawScrollArrows(Game& g, int count) {
  if (g.PlanetScreen.ListScroll > 0) {
    const int row = g.PressedArea == kHotChoiceScrollUp ? 16 : 0;
    Blit(g.Screen, kListScrollArrowX, kListUpArrowY, 16, 16, g.Icon16, 80, row, BlitMode::Copy);
  }
  // Seven rows end at 404 unscrolled. Scrolled by 32 they end at 372 and the arrow stays; at 64
  // they end at 340 and it goes.
  if (ListEnd(count, g.PlanetScreen.ListScroll) >= kListMoreBelow) {
    const int row = g.PressedArea == kHotChoiceScrollDown ? 16 : 0;
    Blit(g.Screen, kListScrollArrowX, kListDownArrowY, 16, 16, g.Icon16, 96, row, BlitMode::Copy);
  }
}

// The building type the panel describes, 0 for none.
int DescribedType(const Game& g) {
  // What the pointer is on goes before what was chosen: first a list row, then a building on the
  // grid, then the chosen row, and last the building on the selected cell.
  const int hovered = ListRowUnderPointer(g);
  if (hovered != 0) return g.PlanetScreen.ChoiceList[hovered];
  if (SlotOnPlanet(g, g.PlanetScreen.HoverBuilding, g.CurrentPlanet)) return g.PlanetBuildings[g.PlanetScreen.HoverBuilding].BuildingId;
  // The choice is held against the row count before it is used as an index, so a number beyond the
  // list falls through to the selected cell.
  if (g.PlanetScreen.ListChoice >= 1 && g.PlanetScreen.ListChoice <= ChoiceRowCount(g)) return g.PlanetScreen.ChoiceList[g.PlanetScreen.ListChoice];
  const int b = SelectedCellBuilding(g);
  return b != 0 ? g.PlanetBuildings[b].BuildingId : 0;
}

void DrawDescription(Game& g) {
  const int type = DescribedType(g);
  if (type == 0) return;
  LoadBuilding(g, type);
  DrawBuildingPicture(g, kListDescriptionPictureX, kListDescriptionY, g.BuildingRow.Graphic);
  SetTextPos(g.Screen, kListDescriptionNameX, kListDescriptionY);
  PrintText(g, g.Screen, g.BuildingRow.Name.Trimmed());
  PrintDescription(g, kDetailTextX);
}

void DrawButton(Game& g, int x, int cellX, int cellY, int y = kListButtonY) {
  Blit(g.Screen, x, y, kButtonW, kButtonH, g.MainBut, cellX, cellY, BlitMode::Copy);
}

// The order, clear and stop buttons share one place, so the drawing order counts: clear covers an
// upgrade or build button. On a work site with rubble, stop moves up to y 98 to leave clear
// visible at 120.
void DrawButtons(Game& g) {
  const bool rubble = SelectedCellHoldsRubble(g);
  if (g.PlanetScreen.ListChoice >= 1) {
    if (g.PlanetScreen.Mode == kPlanetUpgradeList) DrawButton(g, kListButtonX, kUpgradeCellX, kUpgradeCellY);
    if (g.PlanetScreen.Mode == kPlanetBuildList) DrawButton(g, kListButtonX, kBuildCellX, kBuildCellY);
  }
  if (rubble) DrawButton(g, kListButtonX, kClearCellX, kClearCellY);
  // Rubble being cleared keeps its clear button in sight.
  if (g.PlanetScreen.Mode == kPlanetWorkSite) {
    DrawButton(g, kListButtonX, kStopWorkCellX, kStopWorkCellY, rubble ? kRubbleStopWorkY : kListButtonY);
  }
  DrawButton(g, kListCancelX, kCancelCellX, kCancelCellY);
}

void DrawSubTypeBox(Game& g) {
  Surface& s = g.Screen;
  Blit(s, 0, kSubTypeBoxY, 190, 17, g.MainBut, 24, 241, BlitMode::Copy);
  Blit(s, 190, kSubTypeBoxY, 72, 17, g.MainBut, 150, 241, BlitMode::Copy);
  // The lower half is taken one source row further down, 242..258, so that it ends with the bottom
  // row of the 18 pixel strip DrawTitle uses.
  Blit(s, 0, kSubTypeBoxY + 17, 190, 17, g.MainBut, 24, 242, BlitMode::Copy);
  Blit(s, 190, kSubTypeBoxY + 17, 72, 17, g.MainBut, 150, 242, BlitMode::Copy);
  // Pressed, the box gets four lines one pixel thick laid over its edges.
  if (g.PressedArea == kHotBuildingSubTypeButton) {
    Blit(s, 0, 140, 262, 1, g.MainBut, 7, 36, BlitMode::Copy);
    Blit(s, 0, 173, 262, 1, g.MainBut, 16, 55, BlitMode::Copy);
    Blit(s, 0, 140, 1, 34, g.MainBut, 7, 55, BlitMode::Copy);
    Blit(s, 261, 141, 1, 33, g.MainBut, 8, 396, BlitMode::Copy);
  }
  const int filter = g.PlanetScreen.SubTypeFilter;
  // The range check keeps the filter inside the eleven labels, 0..10.
  if (g.PlanetScreen.Mode == kPlanetBuildList && filter >= 0 && filter <= 10) {
    const SubTypeLabel& label = kSubTypeLabels[filter];
    Blit(s, kSubTypeLabelX, kSubTypeLabelY, label.W, label.H, g.MainBut, label.X, label.Y,
         BlitMode::Copy);
  }
}

}  // namespace

int ChoiceRowCount(const Game& g) {
  const int count = g.PlanetScreen.ChoiceList.empty() ? 0 : g.PlanetScreen.ChoiceList[0];
  // Bounded by the elements present: a count of 12 in a list of 11 elements gives 10 rows. An
  // empty list or a negative count gives 0, so 1..result is always a valid index.
  return std::max(0, std::min<int>(count, static_cast<int>(g.PlanetScreen.ChoiceList.size()) - 1));
}

const char* ListTitle(const Game& g) {
  // Rubble on the selected cell decides the title in every mode, before the mode is looked at.
  if (SelectedCellHoldsRubble(g)) return "Clear Rubble?";
  switch (g.PlanetScreen.Mode) {
    case kPlanetUpgradeList: return "Upgrade to which building?";
    case kPlanetBuildList: return "Build which building?";
    case kPlanetQueueList: return "Production Queue";
    case kPlanetWorkSite: return "Stop Work on this site?";
    default: return "";
  }
}

int ListRowUnderPointer(const Game& g) {
  const int count = ChoiceRowCount(g);
  if (g.MouseX < kRowPictureLeft || g.MouseX > kRowPictureRight) return 0;
  for (int n = 1; n <= count; ++n) {
    const int top = ListRowTop(n, g.PlanetScreen.ListScroll);
    if (!ListRowDrawn(top)) continue;
    // Row 1 unscrolled has its top at 180 and is hit at y 199..229; both limits are left out.
    if (top + kRowPictureTop < g.MouseY && g.MouseY < top + kRowPictureBottom) return n;
  }
  return 0;
}

// The sub-type box must come after the rows. It covers 140..173, while rows are drawn from a top
// of 141 on, so a scrolled row passes beneath it.
void DrawListPanel(Game& g) {
  DrawTitle(g);
  const int count = ChoiceRowCount(g);
  SetForeColor(g.Screen, kWhite);
  for (int n = 1; n <= count; ++n) {
    const int top = ListRowTop(n, g.PlanetScreen.ListScroll);
    if (ListRowDrawn(top)) DrawRow(g, n, count, top);
  }
  DrawScrollArrows(g, count);
  DrawDescription(g);
  DrawButtons(g);
  DrawSubTypeBox(g);
}

}  // namespace astrel
