/*
 * Turns the pointer's place into a hot area id, with HotIndex telling which cell, row or button
 * was meant. The grid is asked first, then the panel of the current mode, and the first area that
 * matches wins. Rectangles are tested in buffer pixels, the row and arrow bands in canvas pixels.
 * HotIndex is written through Hit alone; an id returned without it leaves the former value
 * standing.
 */
#include "screens/planet/planet_hit_test.hpp"

#include "screens/planet/planet_choices.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_list_panel.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/planet_index.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

int Hit(Game& g, int id, int index) {
  g.HotIndex = static_cast<Integer>(index);
  return id;
}

int OverviewHitTest(Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  const bool own = IsOwnPlanet(g);
  if (own && kBuildButtonArea.Contains(x, y)) return Hit(g, kHotPlanetWork, 1);
  // Both kinds of planet share this place: index 2 on an own planet, the colonise id elsewhere.
  // With neither on offer the test goes on to the areas below.
  if (kSecondButtonArea.Contains(x, y)) {
    if (own && SelectedBuildingDemolishable(g)) return Hit(g, kHotPlanetWork, 2);
    if (!own && IsPlanet(g, g.CurrentPlanet) && g.Planets[g.CurrentPlanet].Colonisable) {
      return kHotPlanetColonise;
    }
  }
  if (kRenameArea.Contains(x, y)) return kHotPlanetRename;
  if (kPreviousArea.Contains(x, y)) return kHotPlanetPrevious;
  if (kNextArea.Contains(x, y)) return kHotPlanetNext;
  // A click anywhere else lets go of the selected cell.
  return Hit(g, kHotPlanetGrid, 0);
}

// Canvas top of list row n.
int RowCanvasTop(const Game& g, int n) { return ListRowTop(n, g.PlanetScreen.ListScroll) + kBufferY; }

int ListHitTest(Game& g) {
  const long x = g.MouseX, y = g.MouseY;
  const long bx = BufferX(x), by = BufferY(y);
  const int mode = g.PlanetScreen.Mode;
  const int count = ChoiceRowCount(g);
  const bool queue = mode == kPlanetQueueList;
  if (!queue && kChoiceRowLeft <= x && x <= kChoiceRowRight) {
    for (int n = 1; n <= count; ++n) {
      const int top = RowCanvasTop(g, n);
      const int end = top + kListRowHeight;
      // A row can be chosen only while its lower edge lies in 229..399, so rows scrolled out at
      // either end take no clicks.
      if (end < kChoiceRowEndLowest || end > kChoiceRowEndHighest) continue;
      // Both edges are left out, so the pixel line shared by two rows belongs to neither.
      if (top < y && y < end) return Hit(g, kHotChoiceRow, n);
    }
  }
  const bool rubble = SelectedCellHoldsRubble(g);
  // A work site's one order is to stop it, whatever row is chosen.
  if (mode == kPlanetWorkSite && !rubble && kPlaceOrderArea.Contains(bx, by)) return kHotStopWork;
  if (mode == kPlanetWorkSite && rubble && kRubbleStopWorkArea.Contains(bx, by)) return kHotStopWork;
  if (!queue && kPlaceOrderArea.Contains(bx, by)) {
    // A chosen row goes before the rubble, as both orders use the same button place.
    if (g.PlanetScreen.ListChoice >= 1) return kHotPlaceOrder;
    if (SelectedCellHoldsRubble(g)) return kHotClearRubble;
  }
  // In the queue the cancel area reaches down below the list's end.
  const Rect cancel = queue ? Rect{kCancelArea.X, kCancelArea.Y, kCancelArea.W,
                                   ListEnd(count, g.PlanetScreen.ListScroll) + kQueueCancelBelowEnd - kBufferY - kCancelArea.Y + 1}
                            : kCancelArea;
  if (cancel.Contains(bx, by)) {
    return kHotClearChoices;
  }
  if (queue && kQueueArrowLeft <= x && x <= kQueueArrowRight) {
    for (int n = 1; n <= count; ++n) {
      // Only the arrows in sight can be pressed.
      if (!ListRowDrawn(ListRowTop(n, g.PlanetScreen.ListScroll))) continue;
      const int top = RowCanvasTop(g, n);
      // Each row is halved: up in the upper 16 pixels, down in the lower. The first row has no up
      // and the last no down, as DrawQueueArrows draws them.
      if (n > 1 && top < y && y < top + 16) return Hit(g, kHotQueueUp, n);
      if (n < count && top + 16 < y && y < top + 32) return Hit(g, kHotQueueDown, n);
    }
  }
  // Unscrolled, six rows end at 180 + 192 = 372 and can scroll; five end at 340 and can't.
  if (ListEnd(count, g.PlanetScreen.ListScroll) >= kListMoreBelow && kScrollDownArea.Contains(bx, by)) {
    return kHotChoiceScrollDown;
  }
  if (g.PlanetScreen.ListScroll > 0 && kScrollUpArea.Contains(bx, by)) return kHotChoiceScrollUp;
  if (mode == kPlanetBuildList && kSubTypeBoxArea.Contains(bx, by)) return kHotBuildingSubTypeButton;
  return 0;
}

}  // namespace

int GridCellUnderPointer(const Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  if (!kGridArea.Contains(x, y)) return 0;
  // The area test above must come first: division rounds towards zero, so a pointer 5 pixels left
  // of the grid would count as column 1. Example: x 305, y 40 gives column 2, row 2 and cell 2 +
  // 22 - 11 = 13.
  const int col = static_cast<int>((x - kGridArea.X) / kCell) + 1;
  const int row = static_cast<int>((y - kGridArea.Y) / kCell) + 1;
  return col + kGridCells * row - kGridCells;
}

int PlanetHitTest(Game& g) {
  const int cell = GridCellUnderPointer(g);
  if (cell != 0) return Hit(g, kHotPlanetGrid, cell);
  if (g.PlanetScreen.Mode == kPlanetOverview) return OverviewHitTest(g);
  if (IsListMode(g.PlanetScreen.Mode)) return ListHitTest(g);
  return 0;
}

}  // namespace astrel
