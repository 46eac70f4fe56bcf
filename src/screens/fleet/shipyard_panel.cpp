/*
 * Lays out, draws and hit-tests the right column for a shipyard: its figures, its queued orders,
 * and rows that start a new fleet or order a ship. PlaceShipyardPanel works out the positions, and
 * both the drawing and the hit test go by its result, so a click lands on what is seen. It also
 * loads the yard's record into the shared BuildingRow and measures text in the current font of the
 * screen. A hit on a queue entry or design row leaves its slot in HotIndex for the release to use.
 */
#include "screens/fleet/shipyard_panel.hpp"

#include <string>
#include <vector>

#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/line.hpp"
#include "draw/percent_bar.hpp"
#include "draw/rect.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/planet_access.hpp"
#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_middle_list.hpp"
#include "screens/fleet/fleet_sprites.hpp"
#include "screens/label_lines.hpp"
#include "screens/name_tables.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

// Checks race and slot before indexing ShipDesigns; a pair out of range gets column 0.
int DesignPictureCell(const Game& g, int race, int d) {
  if (!IsRace(race) || !IsDesignSlot(d)) return 0;
  return SizePictureCell(g, g.ShipDesigns[race][d].Size);
}

// Measures the text in the current font, so the font must be set before the call. Callers go on
// from the text position it leaves.
void PrintRightAligned(Game& g, const std::string& text, int right, int y) {
  Surface& s = g.Screen;
  SetTextPos(s, right - TextWidth(g, s, text), y);
  PrintText(g, s, text);
}

bool RowImageUnderPointer(const Game& g, int y) {
  return YardRowArea(y).Contains(BufferX(g.MouseX), BufferY(g.MouseY));
}

// One order of the yard's queue, with the arrows that move it among the
// yard's other orders.
struct QueuePlace {
  // Index into ShipyardQueue, counted from 1 over the orders of all yards, not the place within
  // this yard.
  int Order = 0;
  int Y = 0;
  bool First = false, Last = false;
};

// A row of the lower part: a picture with its text, clicked on the picture.
struct OrderRowPlace {
  int Y = 0;
  int Cell = 0;
  std::string Text;
  bool Prototype = false;
  int Id = kHotNone;
  int Index = 0;  // the design slot of a design row
};

// Where everything of the panel stands, for the drawing and the hit test
// alike.
struct YardPanelPlaces {
  bool Shown = false;  // p and b name a yard's building slot
  BuildingRecord Building;
  int Top = 0;
  bool Powered = true;
  std::vector<QueuePlace> Queue;
  std::vector<OrderRowPlace> Rows;
  int End = 0;  // just below the last row
};

// The yard's orders in queue order, from y on; returns the y below them and
// counts the build orders.
int PlaceQueue(const Game& g, int b, int y, std::vector<QueuePlace>& places, int& builds) {
  // Two passes: the first finds the yard's first and last order, because an entry must know
  // whether it is the last when it is placed. With this yard's orders at 2, 5 and 6, entry 2 is
  // First, 6 is Last, 5 is neither, and 3 and 4 are passed over.
  const int count = ShipyardOrderCount(g);
  int firstOfYard = 0, lastOfYard = 0;
  for (int i = 1; i <= count; ++i) {
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
    if (!order.InUse || order.Shipyard != b) continue;
    if (firstOfYard == 0) firstOfYard = i;
    lastOfYard = i;
  }
  builds = 0;
  // A yard without orders has both bounds at 0; the test for i >= 1 then keeps the loop from
  // looking at entry 0.
  for (int i = firstOfYard; i >= 1 && i <= lastOfYard; ++i) {
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
    if (!order.InUse || order.Shipyard != b) continue;
    // Only orders of kind 1 count against the yard's MaxTasks; repairs do not.
    if (order.Kind == 1) ++builds;
    places.push_back({i, y, i == firstOfYard, i == lastOfYard});
    y += kQueueEntryH;
  }
  return y;
}

YardPanelPlaces PlaceShipyardPanel(Game& g, int p, int b) {
  YardPanelPlaces places;
  // The places returned here have Shown false, which the hit test checks before anything else.
  if (!IsMapPlanet(g, p) || b < 1 || b > kMaxBuildingSlots) return places;
  places.Shown = true;
  const PlanetBuilding& yard = g.PlanetBuildings[b];
  LoadBuilding(g, yard.BuildingId);
  places.Building = g.BuildingRow;
  // The scroll is taken off once, at the top, and everything below follows from it: a scroll of 50
  // puts Top at -40.
  places.Top = 10 - g.FleetScreen.YardListScroll;
  // Rubble passes as powered, so it gets the full panel and not the note about power.
  places.Powered = yard.Powered || IsRubble(yard);
  if (!places.Powered) return places;

  int builds = 0;
  int y = PlaceQueue(g, b, places.Top + kYardQueueDy, places.Queue, builds);
  // Leaves three text lines free below the queue, in the font the screen has now. Drawing and hit
  // test agree on the rows only while that font is the same.
  y += 3 * TextHeight(g, g.Screen, "A");
  if (g.Planets[p].Owner[0] == kPlayerRace) {
    places.Rows.push_back({y, kFleetIconCell, "New Fleet", false, kHotNewFleet, 0});
    y += kRowPitch;
    // With MaxTasks 2, one build order still leaves the design rows in place; a second removes
    // them, and only the New Fleet row stays.
    if (builds < places.Building.MaxTasks) {
      for (int d = 1; d <= kDesignSlots; ++d) {
        const ShipDesign& design = g.ShipDesigns[kPlayerRace][d];
        if (!design.Active || !design.Valid || design.Obsolete) continue;
        places.Rows.push_back({y, DesignPictureCell(g, kPlayerRace, d), "New " + design.Name.Trimmed(),
                               design.Prototype, kHotNewDesignOrder, d});
        y += kRowPitch;
      }
    }
  }
  // Already reduced by the scroll, as it was counted from Top.
  places.End = y;
  return places;
}

void DrawQueueEntry(Game& g, const QueuePlace& place, int yardPlanet) {
  const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(place.Order)];
  const int y = place.Y;
  Surface& s = g.Screen;
  // The first entry gets no up arrow and the last no down arrow; a single order gets neither.
  // HitTestShipyardPanel applies the same tests.
  if (!place.First) DrawListArrow(g, kQueueArrowX, y, kUpArrowCell, false);
  if (!place.Last) DrawListArrow(g, kQueueArrowX, y + 16, kDownArrowCell, false);
  if (order.Owner == kPlayerRace) {
    const int x = kQueueCancelX, top = y + kQueueCancelDy, end = kQueueCancelSize - 1;
    DrawLine(s, x, top, x + end, top + end, 12);
    DrawLine(s, x + end, top, x, top + end, 12);
  }
  if (order.Kind == 1) {
    DrawRowImage(g, kPanelImageX, y, DesignPictureCell(g, order.Owner, order.Design));
    DrawMark16(g, kPanelImageX + kQueueMarkDx, y + kQueueMarkDy, kBuildMarkCell);
    PrintRightAligned(g, DesignName(g, order.Owner, order.Design), kQueueNameRight, y);
    // Without turns left in the estimate no bar is drawn. The bar stands at the text height left
    // after the name.
    const YardOrderEstimate estimate = YardOrderProgress(g, place.Order);
    if (estimate.TurnsLeft > 0)
      DrawPercentBar(g, kQueueBarX, GetTextPos(s).Y, estimate.Percent, estimate.TurnsLeft);
  } else if (order.Kind == 2) {
    // YardTask is read at 0 for the player's own planet and at 1 for others.
    const int v = IsMapPlanet(g, yardPlanet) && g.Planets[yardPlanet].Owner[0] == kPlayerRace ? 0 : 1;
    // The task holds the ship slot negated: -12 means ship 12. When no ship slot comes out, the
    // row shows column 0 and no name.
    const int ship = IsMapPlanet(g, yardPlanet) ? -g.Planets[yardPlanet].YardTask[v] : 0;
    DrawRowImage(g, kPanelImageX, y, IsShipSlot(ship) ? HullPictureCell(g, ship) : 0);
    DrawMark16(g, kPanelImageX + kQueueMarkDx, y + kQueueMarkDy, kRepairMarkCell);
    PrintRightAligned(g, IsShipSlot(ship) ? g.Ships[ship].Name.Trimmed() : "", kQueueNameRight, y);
    DrawPercentBar(g, kQueueBarX, GetTextPos(s).Y, 10, 2);
  }
}

void DrawOrderRow(Game& g, const OrderRowPlace& row) {
  Surface& s = g.Screen;
  DrawRowImage(g, kPanelImageX, row.Y, row.Cell);
  SetTextPos(s, kPanelNameX, row.Y + kYardRowTextDy);
  PrintText(g, s, row.Text);
  // The word goes at the text height left after printing the row's text.
  if (row.Prototype) {
    SetTextPos(s, kPrototypeX, GetTextPos(s).Y);
    PrintText(g, s, "Prototype");
  }
}

}  // namespace

void DrawShipyardPanel(Game& g, int p, int b, bool interactive) {
  if (!IsMapPlanet(g, p) || b < 1 || b > kMaxBuildingSlots) return;
  Surface& s = g.Screen;
  // The queue's end is measured in the panel's own font.
  SetForeColor(s, 15);
  SetBold(s, false);
  const YardPanelPlaces places = PlaceShipyardPanel(g, p, b);
  const int y0 = places.Top;
  DrawRowImage(g, kPanelImageX, y0, kImageSize * places.Building.Graphic);
  SetTextPos(s, kPanelNameX, y0 + 6);
  PrintText(g, s, places.Building.Name.Trimmed());
  SetTextPos(s, kYardTextX, y0 + 40);
  if (!places.Powered) {
    DrawMark16(g, kPanelImageX + kNoPowerMarkDx, y0 + kNoPowerMarkDy, kNoPowerCell);
    PrintText(g, s, "Yard does not have Power");
    // Stops before the figures; the layout of an unpowered yard holds no queue and no rows either.
    return;
  }
  PrintLabelLine(g, kYardTextX, kYardValueRight, "Max Ship Size:", HullClassName(places.Building.ShipLimit));
  PrintLabelLine(g, kYardTextX, kYardValueRight, "Max Tasks:", std::to_string(places.Building.MaxTasks));
  PrintLabelLine(g, kYardTextX, kYardValueRight, "Production:", LTrim(Str(places.Building.Prod)));
  for (const QueuePlace& entry : places.Queue) DrawQueueEntry(g, entry, p);
  for (const OrderRowPlace& row : places.Rows) DrawOrderRow(g, row);
  // Without `interactive` the panel looks the same except for the scroll arrows.
  if (!interactive) return;
  if (g.FleetScreen.YardListScroll > 0)
    DrawListArrow(g, kYardUpArrowX, kYardUpArrowY, kUpArrowCell, g.PressedArea == kHotYardListUp);
  // End moves up as the list scrolls, so this arrow goes away once the last row ends above
  // kRowsEndAt.
  if (places.End >= kRowsEndAt)
    DrawListArrow(g, kYardDownArrowX, kYardDownArrowY, kDownArrowCell, g.PressedArea == kHotYardListDown);
}

// Returns the area under the pointer, and sets HotIndex only for a queue entry or a design row.
// Any other result leaves HotIndex without meaning for that area.
int HitTestShipyardPanel(Game& g, int p, int b) {
  const YardPanelPlaces places = PlaceShipyardPanel(g, p, b);
  if (!places.Shown || !places.Powered) return kHotNone;
  int id = kHotNone;
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  for (const QueuePlace& entry : places.Queue) {
    int arrow = kHotNone;
    if (!entry.First && QueueUpArea(entry.Y).Contains(x, y)) arrow = kHotYardOrderUp;
    if (!entry.Last && QueueDownArea(entry.Y).Contains(x, y)) arrow = kHotYardOrderDown;
    // Only the player's own orders can be cancelled.
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(entry.Order)];
    if (order.Owner == kPlayerRace && QueueCancelArea(entry.Y).Contains(x, y)) arrow = kHotYardOrderCancel;
    if (arrow != kHotNone) {
      id = arrow;
      g.HotIndex = static_cast<Integer>(entry.Order);
    }
  }
  // Only the picture of a row reacts, not its text. A row hit here replaces a queue hit found
  // above.
  for (const OrderRowPlace& row : places.Rows) {
    if (!RowImageUnderPointer(g, row.Y)) continue;
    id = row.Id;
    if (row.Id == kHotNewDesignOrder) g.HotIndex = static_cast<Integer>(row.Index);
  }
  // Tested last and returned at once, so the scroll arrow wins over a row lying beneath it.
  if (places.End >= kRowsEndAt && kYardDown.Contains(x, y)) return kHotYardListDown;
  return id;
}

}  // namespace astrel
