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
  // A left row under the pointer is a preview: it ignores the scroll and shows no selection or
  // arrows. A planet's number is negated, so planet 7 becomes -7.
  if (g.LastMapFleet > 0) return {g.LastMapFleet, false};
  if (g.LastMapPlanet > 0) return {-g.LastMapPlanet, false};
  return {g.MapFleet, true};
}

int LineHeight(Game& g, bool bold) {
  Surface& s = g.Screen;
  const bool was = s.Bold;
  // The height depends on the surface's bold setting, which is changed for the measurement and
  // then put back.
  SetBold(s, bold);
  const int h = TextHeight(g, s, "A");
  SetBold(s, was);
  return h;
}

// The height of the fleet details block: its name and an empty line in
// bold, then its figure lines and an empty line.
int FleetDetailsHeight(Game& g, const Fleet& fleet) {
  int lines = 2;
  // A fleet with ships has 8 plain lines, or 10 when Status is above 0, and one without has 2.
  // These counts have to follow what DrawFleetDetails prints, or the measured end of the list
  // drifts from the drawn one.
  if (fleet.NumShips != 0) lines += 6 + (fleet.Status > 0 ? 2 : 0);
  return 2 * LineHeight(g, true) + lines * LineHeight(g, false);
}

int ListTop(const Game& g, bool interactive) { return kMiddleTop - (interactive ? g.FleetScreen.ShipListScroll : 0); }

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
  if (shown.Interactive) DrawNameBox(g, FleetNameBox(g.FleetScreen.ShipListScroll).X, FleetNameBox(g.FleetScreen.ShipListScroll).Y);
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
  if (k == g.FleetScreen.ShipRow) return true;
  return std::find(g.FleetScreen.ShipSelection.begin(), g.FleetScreen.ShipSelection.end(), k) != g.FleetScreen.ShipSelection.end();
}

struct RowLook {
  int Cell;
  std::string Name;
};

RowLook LookOf(Game& g, const Row& row) {
  if (row.Kind == RowKind::Ship) return {HullPictureCell(g, row.Index), g.Ships[row.Index].Name.Trimmed()};
  // LoadBuilding fills the shared BuildingRow, so the picture and name are taken out into a
  // RowLook before another row loads.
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
    case RowKind::Ship: DrawShipFiguresPanel(g, row.Index, ShipFiguresView()); break;
    case RowKind::Yard: DrawShipyardPanel(g, -subject, row.Index, interactive); break;
    case RowKind::Orbital: DrawOrbitalBuildingPanel(g, g.PlanetBuildings[row.Index].BuildingId); break;
  }
}

void DrawArrows(Game& g, int bottom) {
  if (g.FleetScreen.ShipListScroll > 0)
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
  int Y = 0;
  int Number = 0;
};

// The rows in sight from the first row's top on; rows below the bottom edge
// get no number until they are scrolled up.
std::vector<PlacedRow> PlaceRowsInSight(const std::vector<Row>& rows, int top) {
  std::vector<PlacedRow> placed;
  int y = top;
  for (const Row& row : rows) {
    if (y < kRowsEndAt) placed.push_back({row, y, static_cast<int>(placed.size()) + 1});
    y += kRowPitch;
  }
  return placed;
}

// The row whose picture the pointer is on this frame, or nullptr.
const PlacedRow* FindPointedRow(const Game& g, const std::vector<PlacedRow>& placed) {
  const PlacedRow* hovered = nullptr;
  for (const PlacedRow& row : placed)
    if (RowUnderPointer(g, row.Y)) hovered = &row;
  return hovered;
}

const PlacedRow* FindCurrentRow(const Game& g, const std::vector<PlacedRow>& placed) {
  const PlacedRow* current = nullptr;
  for (const PlacedRow& row : placed)
    if (row.Number == g.FleetScreen.ShipRow) current = &row;
  return current;
}

// What the column shows this frame, placed.
struct PlacedList {
  Shown What;
  int Top = 0;
  std::vector<Row> Rows;
  std::vector<PlacedRow> InSight;
};

// The rows above the bottom edge, where the first row's top is `top`.
std::size_t RowsInSight(int top) {
  return top >= kRowsEndAt ? 0 : static_cast<std::size_t>((kRowsEndAt - 1 - top) / kRowPitch + 1);
}

// `all`: every row, for the list's length; else only those in sight.
PlacedList PlaceMiddleList(Game& g, bool all) {
  PlacedList list;
  list.What = WhatIsShown(g);
  list.Top = FirstRowTop(g, list.What);
  list.Rows = ListRows(g, list.What.Subject, all ? SIZE_MAX : RowsInSight(list.Top));
  list.InSight = PlaceRowsInSight(list.Rows, list.Top);
  return list;
}

}  // namespace

void NoteMiddleListPointer(Game& g) {
  FleetScreenState& screen = g.FleetScreen;
  const PlacedList list = PlaceMiddleList(g, false);
  const PlacedRow* hovered = FindPointedRow(g, list.InSight);
  const PlacedRow* current = FindCurrentRow(g, list.InSight);
  // The row under the pointer is what a drag would carry, unless one is
  // under way.
  screen.HoverShipRow = hovered != nullptr ? static_cast<Integer>(hovered->Number) : Integer{0};
  if (hovered != nullptr && screen.DragRow == 0) {
    const RowLook look = LookOf(g, hovered->What);
    screen.DragLabel = look.Name;
    screen.DragIcon = static_cast<Integer>(look.Cell / kImageSize);
  }
  // The ship of the current row, while the pointer is off the rows.
  screen.SelectedShip = 0;
  if (hovered == nullptr && current != nullptr && current->What.Kind == RowKind::Ship)
    screen.SelectedShip = static_cast<Integer>(current->What.Index);
}

int DrawFleetMiddleList(Game& g) {
  const PlacedList list = PlaceMiddleList(g, true);
  const Shown& shown = list.What;
  DrawFleetHeader(g, shown);
  for (const PlacedRow& row : list.InSight)
    DrawRow(g, row.What, LookOf(g, row.What), row.Y, shown.Interactive && RowSelected(g, row.Number));
  const PlacedRow* hovered = FindPointedRow(g, list.InSight);
  const PlacedRow* described = hovered != nullptr ? hovered : FindCurrentRow(g, list.InSight);
  if (described != nullptr) DrawRightPanel(g, described->What, shown.Subject, shown.Interactive);
  const int bottom = list.Top + kRowPitch * static_cast<int>(list.Rows.size());
  if (shown.Interactive) DrawArrows(g, bottom);
  return bottom;
}

int FleetMiddleListBottom(Game& g) {
  const Shown shown = WhatIsShown(g);
  const int top = FirstRowTop(g, shown);
  return top + kRowPitch * static_cast<int>(ListRows(g, shown.Subject).size());
}

}  // namespace astrel
