/*
 * Lists the active ship sizes in a window and gives the chosen one to the selected design. Drawing
 * and hit testing both take their rows from ShipSizeRows, so a row under the pointer names the
 * size drawn there. The hit test leaves that size in HotIndex, and the release reads it back.
 */
#include "screens/design/ship_size_window.hpp"

#include <string>

#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/list_layout.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

// At most nine rows show; with five sizes the arrows never do.
constexpr int kShownRows = 10;

int ActiveSizes(const Game& g) {
  int n = 0;
  for (int i = 1; i <= kShipSizeCount; ++i) n += g.ShipSizes[i].Active[1] ? 1 : 0;
  return n;
}

bool UpArrowShown(const Game& g) { return g.WindowScroll > 0; }
bool DownArrowShown(const Game& g) { return g.WindowScroll + kShownRows < ActiveSizes(g); }

void DrawShipSize(Game& g) {
  std::vector<std::string> rows;
  for (int size : ShipSizeRows(g)) rows.push_back(g.ShipSizes[size].Name.Trimmed());
  ListArrows arrows;
  arrows.Up = UpArrowShown(g);
  arrows.Down = DownArrowShown(g);
  arrows.UpPressed = g.PressedArea == kHotShipSizeScrollUp;
  arrows.DownPressed = g.PressedArea == kHotShipSizeScrollDown;
  DrawListWindow(g, "Select A Ship Size", rows, arrows);
}

int ShipSizeHitTest(Game& g) {
  // The arrow column answers first and never falls through to the rows: where no arrow shows, the
  // pointer is over nothing.
  if (PointerInArrowColumn(g)) {
    if (DownArrowShown(g) && PointerOnDownArrow(g)) return kHotShipSizeScrollDown;
    if (UpArrowShown(g) && PointerOnUpArrow(g)) return kHotShipSizeScrollUp;
    return kHotNone;
  }
  const std::vector<int> rows = ShipSizeRows(g);
  const int row = ListRowUnderPointer(g, static_cast<int>(rows.size()));
  if (row < 0) return kHotNone;
  // HotIndex takes the size number, not the row: with sizes 1, 3 and 4 active and no scroll, the
  // second row stores 3.
  g.HotIndex = static_cast<Integer>(rows[static_cast<std::size_t>(row)]);
  return kHotShipSizeRow;
}

bool ReleaseOnShipSize(Game& g, int id) {
  switch (id) {
    case kHotShipSizeScrollDown:
    case kHotShipSizeScrollUp: return true;
    case kHotShipSizeRow:
      // Called while the design still has its old size.
      ChangeComing(g, "Design edit");
      SetDesignSize(g, g.SelectedDesign, g.HotIndex);
      // A message the order opened to say why it was refused stays.
      if (g.OpenWindow == kWindowShipSize) CloseWindow(g);
      return true;
    default: return false;
  }
}

}  // namespace

std::vector<int> ShipSizeRows(const Game& g) {
  std::vector<int> rows;
  int n = 0;
  for (int i = 1; i <= kShipSizeCount; ++i) {
    if (!g.ShipSizes[i].Active[1]) continue;
    ++n;
    // n counts active sizes from 1 and both bounds are strict: scroll 0 lets 1 to 9 through,
    // scroll 2 lets 3 to 11.
    if (g.WindowScroll < n && n < g.WindowScroll + kShownRows) rows.push_back(i);
  }
  return rows;
}

const WindowTable kShipSizeWindowTable = {
    .Draw = DrawShipSize,
    .HitTest = ShipSizeHitTest,
    .Release = ReleaseOnShipSize,
};

}  // namespace astrel
