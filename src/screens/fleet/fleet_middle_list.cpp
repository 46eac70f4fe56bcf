#include "screens/fleet/fleet_middle_list.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "rules/planet_access.hpp"
#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_rows.hpp"
#include "screens/fleet/fleet_sprites.hpp"
#include "screens/fleet/orbital_building_panel.hpp"
#include "screens/ship_figures/ship_figures_panel.hpp"
#include "screens/fleet/shipyard_panel.hpp"
#include "screens/starmap/fleet_details.hpp"
#include "state/game.hpp"
#include "windows/text_entry_window.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

// What the middle column shows: a fleet (> 0) or a planet (< 0), and
// whether its rows take clicks.
struct Shown {
  int Subject = 0;
  bool Interactive = false;
};

Shown WhatIsShown(const Game& g) {
  if (g.LastMapFleet > 0) return {g.LastMapFleet, false};
  if (g.LastMapPlanet > 0) return {-g.LastMapPlanet, false};
  return {g.MapFleet, true};
}

int LineHeight(Game& g, bool bold) {
  Surface& s = g.Screen;
  const bool was = s.Bold;
  SetBold(s, bold);
  const int h = TextHeight(g, s, "A");
  SetBold(s, was);
  return h;
}

// The height of the fleet details block: its name and an empty line in
// bold, then its figure lines and an empty line.
int FleetDetailsHeight(Game& g, const Fleet& fleet) {
  int lines = 2;
  if (fleet.NumShips != 0) lines += 6 + (fleet.Status > 0 ? 2 : 0);
  return 2 * LineHeight(g, true) + lines * LineHeight(g, false);
}

int ListTop(const Game& g, bool interactive) { return kMiddleTop - (interactive ? g.ShipListScroll : 0); }

// The top of the first row, after the fleet's details when a fleet is shown.
int FirstRowTop(Game& g, const Shown& shown) {
  const int top = ListTop(g, shown.Interactive);
  const Fleet* fleet = shown.Subject > 0 ? FleetInUse(g, shown.Subject) : nullptr;
  if (fleet == nullptr) return top;
  return top + FleetDetailsHeight(g, *fleet);
}

// A fleet's details above its ships: its name box, its figures and the
// buttons of its formation and engagement.
void DrawFleetHeader(Game& g, const Shown& shown) {
  const int top = ListTop(g, shown.Interactive);
  const Fleet* fleet = shown.Subject > 0 ? FleetInUse(g, shown.Subject) : nullptr;
  if (fleet == nullptr) return;
  if (shown.Interactive) DrawNameBox(g, FleetNameBox(g.ShipListScroll).X, FleetNameBox(g.ShipListScroll).Y);
  DrawFleetDetails(g, shown.Subject, kFleetDetailsLeft, kFleetDetailsRight, false, top);
  if (fleet->Status == 0 && fleet->NumShips > 0) {
    DrawListArrow(g, kOrderIconX, top + kFormationIconDy, kOrderIconCell, false);
    DrawListArrow(g, kOrderIconX, top + kEngagementIconDy, kOrderIconCell, false);
  }
}

bool RowUnderPointer(const Game& g, int top) {
  return RowImageArea(kMiddleImageX, top).Contains(BufferX(g.MouseX), BufferY(g.MouseY));
}

bool RowSelected(const Game& g, int k) {
  if (k == g.ShipRow) return true;
  return std::find(g.ShipSelection.begin(), g.ShipSelection.end(), k) != g.ShipSelection.end();
}

struct RowLook {
  int Cell;
  std::string Name;
};

RowLook LookOf(Game& g, const Row& row) {
  if (row.Kind == RowKind::Ship) return {HullPictureCell(g, row.Index), g.Ships[row.Index].Name.Trimmed()};
  LoadBuilding(g, g.PlanetBuildings[row.Index].BuildingId);
  return {kImageSize * g.BuildingRow.Graphic, g.BuildingRow.Name.Trimmed()};
}

void DrawRow(Game& g, const Row& row, const RowLook& look, int y, bool overlay) {
  Surface& s = g.Screen;
  DrawRowImage(g, kMiddleImageX, y, look.Cell);
  if (row.Kind == RowKind::Yard) {
    const PlanetBuilding& yard = g.PlanetBuildings[row.Index];
    if (!yard.Powered && !IsRubble(yard))
      DrawMark16(g, kMiddleImageX + kNoPowerMarkDx, y + kNoPowerMarkDy, kNoPowerCell);
  }
  if (overlay) DrawRowOverlay(g, kMiddleImageX, y);
  SetForeColor(s, 15);
  SetTextPos(s, kMiddleNameX, y + 6);
  PrintText(g, s, look.Name);
}

// The right column for row `row` of the list.
void DrawRightPanel(Game& g, const Row& row, int subject, bool interactive) {
  switch (row.Kind) {
    case RowKind::Ship: DrawShipFiguresPanel(g, row.Index); break;
    case RowKind::Yard: DrawShipyardPanel(g, -subject, row.Index, interactive); break;
    case RowKind::Orbital: DrawOrbitalBuildingPanel(g, g.PlanetBuildings[row.Index].BuildingId); break;
  }
}

void DrawArrows(Game& g, int bottom) {
  if (g.ShipListScroll > 0)
    DrawListArrow(g, kMiddleArrowX, kMiddleUpArrowY, kUpArrowCell, g.PressedArea == kHotShipListUp);
  if (bottom > kListOverflow)
    DrawListArrow(g, kMiddleArrowX, kMiddleDownArrowY, kDownArrowCell, g.PressedArea == kHotShipListDown);
}

}  // namespace

int HullPictureCell(const Game& g, int s) { return SizePictureCell(g, g.Ships[s].Size); }

namespace {

// A row in sight, numbered as the clicks know it.
struct PlacedRow {
  Row What;
  RowLook Look;
  int Y = 0;
  int Number = 0;
};

// The rows in sight from the first row's top on; rows below the bottom edge
// get no number until they are scrolled up.
std::vector<PlacedRow> PlaceRowsInSight(Game& g, const std::vector<Row>& rows, int top) {
  std::vector<PlacedRow> placed;
  int y = top;
  for (const Row& row : rows) {
    if (y < kRowsEndAt) placed.push_back({row, LookOf(g, row), y, static_cast<int>(placed.size()) + 1});
    y += kRowPitch;
  }
  return placed;
}

// The row whose picture the pointer is on this frame becomes HoverShipRow
// and, unless a drag is under way, what a drag would carry. Returns it, or
// nullptr.
const PlacedRow* FindPointedRow(Game& g, const std::vector<PlacedRow>& placed) {
  const PlacedRow* hovered = nullptr;
  for (const PlacedRow& row : placed) {
    if (!RowUnderPointer(g, row.Y)) continue;
    hovered = &row;
    g.HoverShipRow = static_cast<Integer>(row.Number);
    if (g.DragRow == 0) {
      g.DragLabel = row.Look.Name;
      g.DragIcon = static_cast<Integer>(row.Look.Cell / kImageSize);
    }
  }
  if (hovered == nullptr) g.HoverShipRow = 0;
  return hovered;
}

}  // namespace

int DrawFleetMiddleList(Game& g) {
  const Shown shown = WhatIsShown(g);
  g.SelectedShip = 0;
  DrawFleetHeader(g, shown);
  const int top = FirstRowTop(g, shown);
  const std::vector<Row> rows = ListRows(g, shown.Subject);
  const std::vector<PlacedRow> placed = PlaceRowsInSight(g, rows, top);
  const PlacedRow* current = nullptr;
  for (const PlacedRow& row : placed) {
    DrawRow(g, row.What, row.Look, row.Y, shown.Interactive && RowSelected(g, row.Number));
    if (row.Number == g.ShipRow) current = &row;
  }
  const PlacedRow* hovered = FindPointedRow(g, placed);
  const PlacedRow* described = hovered != nullptr ? hovered : current;
  if (described != nullptr) {
    if (hovered == nullptr && described->What.Kind == RowKind::Ship)
      g.SelectedShip = static_cast<Integer>(described->What.Index);
    DrawRightPanel(g, described->What, shown.Subject, shown.Interactive);
  }
  const int bottom = top + kRowPitch * static_cast<int>(rows.size());
  if (shown.Interactive) DrawArrows(g, bottom);
  return bottom;
}

int FleetMiddleListBottom(Game& g) {
  const Shown shown = WhatIsShown(g);
  const int top = FirstRowTop(g, shown);
  return top + kRowPitch * static_cast<int>(ListRows(g, shown.Subject).size());
}

}  // namespace astrel
