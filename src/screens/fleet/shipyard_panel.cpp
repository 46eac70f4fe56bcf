/*
 * Lays out the yard's column once for two uses, drawing and hit testing, chosen by Pass::draw.
 * ShipyardPanel walks from top to bottom: heading, queue, then the order rows, with y carried
 * along by fixed steps. The hit test follows the same walk, so an area that takes clicks lies
 * where its picture is drawn. Any change of spacing must therefore apply to both passes. A hit is
 * left in Pass::id, and its order or design slot in HotIndex.
 */
#include "screens/fleet/shipyard_panel.hpp"

#include <string>

#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/percent_bar.hpp"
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

namespace astrel {

namespace {

using namespace fleet_layout;

constexpr int kPlayer = 1;

// State handed down one walk of the panel. The id stays kHotNone while drawing; in a hit test a
// later match replaces an earlier one.
struct Pass {
  Game& g;
  bool draw;
  int id = kHotNone;
};

int DesignPictureCell(const Game& g, int race, int d) {
  // An invalid race or slot falls back to picture column 0.
  if (!IsRace(race) || !IsDesignSlot(d)) return 0;
  return SizePictureCell(g, g.ShipDesigns[race][d].Size);
}

void PrintRightAligned(Game& g, const std::string& text, int right, int y) {
  // The start is the right edge less the text's width: right = 600 with a text 50 wide starts at
  // 550.
  Surface& s = g.Screen;
  SetTextPos(s, right - TextWidth(g, s, text), y);
  PrintText(g, s, text);
}

bool RowImageUnderPointer(const Game& g, int y) {
  return kYardRowX.Holds(g.MouseX) && WithinRowImage(g.MouseY, y);
}

// One order of the yard's queue, with the arrows that move it among the
// yard's other orders.
void QueueEntry(Pass& pass, int i, int y, bool first, bool last, int yardPlanet) {
  Game& g = pass.g;
  const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
  if (!pass.draw) {
    if (kQueueArrowHitX.Holds(g.MouseX)) {
      // For an entry at y = 100, MouseY = 125 gives 7, which is in the upper 16 rows and means the
      // up arrow.
      const long at = g.MouseY - 18 - y;  // buffer rows from the entry's top
      int id = kHotNone;
      // The yard's first order has no up arrow and its last no down arrow, matching what the
      // drawing pass shows.
      if (!first && at >= 0 && at < 16) id = kHotYardOrderUp;
      if (!last && at >= 16 && at < kQueueEntryH) id = kHotYardOrderDown;
      // HotIndex is written only on a hit, so a miss keeps its former value.
      if (id != kHotNone) {
        pass.id = id;
        g.HotIndex = static_cast<Integer>(i);
      }
    }
    return;
  }
  Surface& s = g.Screen;
  if (!first) DrawListArrow(g, kQueueArrowX, y, kUpArrowCell, false);
  if (!last) DrawListArrow(g, kQueueArrowX, y + 16, kDownArrowCell, false);
  if (order.Kind == 1) {
    DrawRowImage(g, kPanelImageX, y, DesignPictureCell(g, order.Owner, order.Design));
    DrawMark16(g, kPanelImageX + kQueueMarkDx, y + kQueueMarkDy, kBuildMarkCell);
    PrintRightAligned(g, DesignName(g, order.Owner, order.Design), kQueueNameRight, y);
    const YardOrderEstimate estimate = YardOrderProgress(g, i);
    // Printing the name moved the text position to the next line, so its y puts the bar under the
    // name. Without turns left there is no bar.
    if (estimate.TurnsLeft > 0)
      DrawPercentBar(g, kQueueBarX, GetTextPos(s).Y, estimate.Percent, estimate.TurnsLeft);
  } else if (order.Kind == 2) {
    const int v = IsMapPlanet(g, yardPlanet) && g.Planets[yardPlanet].Owner[0] == kPlayer ? 0 : 1;
    // YardTask holds a ship under repair as a negative number: -12 means ship 12. Index 0 is used
    // when the player owns the planet, else index 1. Without a valid planet the ship is 0.
    const int ship = IsMapPlanet(g, yardPlanet) ? -g.Planets[yardPlanet].YardTask[v] : 0;
    DrawRowImage(g, kPanelImageX, y, IsShipSlot(ship) ? HullPictureCell(g, ship) : 0);
    DrawMark16(g, kPanelImageX + kQueueMarkDx, y + kQueueMarkDy, kRepairMarkCell);
    PrintRightAligned(g, IsShipSlot(ship) ? g.Ships[ship].Name.Trimmed() : "", kQueueNameRight, y);
    DrawPercentBar(g, kQueueBarX, GetTextPos(s).Y, 10, 2);
  }
}

// The yard's orders in queue order; returns the y below them and counts the
// build orders.
int Queue(Pass& pass, int p, int b, int y, int& builds) {
  Game& g = pass.g;
  const int count = ShipyardOrderCount(g);
  // The queue is shared between yards, so this yard's first and last orders must be known before
  // any arrows are placed. For yards 3, 5, 3, 3 and b = 3 they are 1 and 4, and order 2 is passed
  // over.
  int firstOfYard = 0, lastOfYard = 0;
  for (int i = 1; i <= count; ++i) {
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
    if (!order.InUse || order.Shipyard != b) continue;
    if (firstOfYard == 0) firstOfYard = i;
    lastOfYard = i;
  }
  builds = 0;
  // A yard without orders leaves firstOfYard at 0, and the test i >= 1 then ends the loop at once.
  for (int i = firstOfYard; i >= 1 && i <= lastOfYard; ++i) {
    const ShipyardOrder& order = g.ShipyardQueue[static_cast<std::size_t>(i)];
    if (!order.InUse || order.Shipyard != b) continue;
    if (order.Kind == 1) ++builds;
    QueueEntry(pass, i, y, i == firstOfYard, i == lastOfYard, p);
    y += kQueueEntryH;
  }
  return y;
}

// A row of the lower part: a picture with its text, clicked on the picture.
void OrderRow(Pass& pass, int y, int cell, const std::string& text, bool prototype, int id, int index) {
  Game& g = pass.g;
  if (!pass.draw) {
    if (RowImageUnderPointer(g, y)) {
      pass.id = id;
      // HotIndex names a design slot here; the New Fleet row leaves it alone.
      if (id == kHotNewDesignOrder) g.HotIndex = static_cast<Integer>(index);
    }
    return;
  }
  Surface& s = g.Screen;
  DrawRowImage(g, kPanelImageX, y, cell);
  SetTextPos(s, kPanelNameX, y + kYardRowTextDy);
  PrintText(g, s, text);
  if (prototype) {
    // The y is read after the name was printed, which puts the word on the line below.
    SetTextPos(s, kPrototypeX, GetTextPos(s).Y);
    PrintText(g, s, "Prototype");
  }
}

}  // namespace

int ShipyardPanel(Game& g, int p, int b, bool interactive, bool draw) {
  // Tested before the slot is used as an index.
  if (!IsMapPlanet(g, p) || b < 1 || b > kMaxBuildingSlots) return kHotNone;
  Pass pass{g, draw};
  Surface& s = g.Screen;
  const PlanetBuilding& yard = g.PlanetBuildings[b];
  LoadBuilding(g, yard.BuildingId);
  // Copied because ShipLimit, Prod and MaxTasks are read further down, after other calls that work
  // on the game.
  const BuildingRecord building = g.BuildingRow;
  const int y0 = 10 - g.YardListScroll;
  if (draw) {
    SetForeColor(s, 15);
    SetBold(s, false);
    DrawRowImage(g, kPanelImageX, y0, kImageSize * building.Graphic);
    SetTextPos(s, kPanelNameX, y0 + 6);
    PrintText(g, s, building.Name.Trimmed());
    SetTextPos(s, kYardTextX, y0 + 40);
  }
  // Without power the panel ends here in both passes, so the hit test finds no queue or rows
  // either.
  if (!yard.Powered && !IsRubble(yard)) {
    if (draw) {
      DrawMark16(g, kPanelImageX + kNoPowerMarkDx, y0 + kNoPowerMarkDy, kNoPowerCell);
      PrintText(g, s, "Yard does not have Power");
    }
    return kHotNone;
  }
  if (draw) {
    PrintLabelLine(g, kYardTextX, kYardValueRight, "Max Ship Size:", HullClassName(building.ShipLimit));
    PrintLabelLine(g, kYardTextX, kYardValueRight, "Max Tasks:", std::to_string(building.MaxTasks));
    PrintLabelLine(g, kYardTextX, kYardValueRight, "Production:", LTrim(Str(building.Prod)));
  }

  int builds = 0;
  int y = Queue(pass, p, b, y0 + kYardQueueDy, builds);
  // The gap is measured as three text heights instead of read from the text position, which only
  // the drawing pass moves.
  y += 3 * TextHeight(g, s, "A");
  if (g.Planets[p].Owner[0] == kPlayer) {
    OrderRow(pass, y, kFleetIconCell, "New Fleet", false, kHotNewFleet, 0);
    y += kRowPitch;
    // Repairs do not count towards the limit: with MaxTasks 2, two build orders hide the design
    // rows, but one build and one repair do not.
    if (builds < building.MaxTasks) {
      for (int d = 1; d <= kDesignSlots; ++d) {
        const ShipDesign& design = g.ShipDesigns[kPlayer][d];
        // Skipped designs take up no row, so a row's place does not tell its slot; that is why d
        // is passed on.
        if (!design.Active || !design.Valid || design.Obsolete) continue;
        OrderRow(pass, y, DesignPictureCell(g, kPlayer, d), "New " + design.Name.Trimmed(), design.Prototype,
                 kHotNewDesignOrder, d);
        y += kRowPitch;
      }
    }
  }
  // A panel that is not interactive neither draws nor tests the scroll arrows.
  if (!interactive) return draw ? kHotNone : pass.id;
  // Worked out from the final y, so both passes agree on whether the down arrow exists.
  const bool downShown = y >= kRowsEndAt;
  if (draw) {
    if (g.YardListScroll > 0)
      DrawListArrow(g, kYardUpArrowX, kYardUpArrowY, kUpArrowCell, g.PressedArea == kHotYardListUp);
    if (downShown)
      DrawListArrow(g, kYardDownArrowX, kYardDownArrowY, kDownArrowCell, g.PressedArea == kHotYardListDown);
    return kHotNone;
  }
  // Tested ahead of the collected id, so the arrow wins over a row lying under it.
  if (downShown && kYardDown.Holds(g.MouseX, g.MouseY)) return kHotYardListDown;
  return pass.id;
}

}  // namespace astrel
