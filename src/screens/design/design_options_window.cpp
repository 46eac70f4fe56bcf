/*
 * Draws the pop-up list of orders for the selected design and carries out the one clicked.
 * DesignOptionRows decides the rows for both drawing and hit testing, so a row's place on screen
 * and its order stay in step. The hit test leaves the order's number in HotIndex, which the
 * release then reads; 0 means no row, and the window just closes.
 */
#include "screens/design/design_options_window.hpp"

#include <string>

#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "screens/design/design_orders.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/list_layout.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

// The option rows are hit from y 143 on, a little lower than they are drawn.
constexpr int kRowsLeft = 129, kRowsRight = 353, kRowsTop = 143, kBandBase = 142;

// Null when SelectedDesign is outside 1..kDesignSlots, so callers test before reading the record.
const ShipDesign* SelectedDesign(const Game& g) {
  if (g.SelectedDesign < 1 || g.SelectedDesign > kDesignSlots) return nullptr;
  return &g.ShipDesigns[kPlayerRace][g.SelectedDesign];
}

const char* OptionLabel(int option) {
  switch (option) {
    case kOptionCopy: return "Copy Design";
    case kOptionObsolete: return "Make Obsolete";
    default: return "Delete Design";
  }
}

void DrawDesignOptions(Game& g) {
  const ShipDesign* d = SelectedDesign(g);
  std::vector<std::string> rows;
  for (int option : DesignOptionRows(g)) rows.push_back(OptionLabel(option));
  DrawListWindow(g, d != nullptr ? d->Name.Trimmed() : std::string(), rows);
}

// The whole screen is the window's: outside its rows a click closes it.
int DesignOptionsHitTest(Game& g) {
  g.HotIndex = 0;
  if (g.MouseX < kRowsLeft || g.MouseX > kRowsRight) return kHotDesignOption;
  const int h = ListRowHeight(g);
  const std::vector<int> rows = DesignOptionRows(g);
  // With a row height of 20, row 1 takes y 143 to 161 and row 2 takes 163 to 181; on the border,
  // 162, HotIndex stays 0.
  for (std::size_t m = 1; m <= rows.size(); ++m) {
    const long top = static_cast<long>(h) * static_cast<long>(m - 1) + kBandBase;
    const long bottom = static_cast<long>(h) * static_cast<long>(m) + kBandBase;
    const bool hit = m == 1 ? kRowsTop <= g.MouseY && g.MouseY < bottom : top < g.MouseY && g.MouseY < bottom;
    if (hit) g.HotIndex = static_cast<Integer>(rows[m - 1]);
  }
  return kHotDesignOption;
}

bool ReleaseOnDesignOptions(Game& g, int id) {
  if (id != kHotDesignOption) return false;
  if (g.HotIndex == kOptionCopy) {
    const int copy = CreatePlayerDesign(g, true, g.SelectedDesign);
    // A refused copy returns 0, and the selection then stays on the source design.
    if (copy > 0) g.SelectedDesign = static_cast<Integer>(copy);
  }
  if (g.HotIndex == kOptionObsolete) {
    ChangeComing(g, "Design made obsolete");
    MakeDesignObsolete(g, g.SelectedDesign);
  }
  if (g.HotIndex == kOptionDelete) DeleteSelectedDesign(g);
  // A message the order opened to say why it was refused stays.
  if (g.OpenWindow == kWindowDesignOptions) g.OpenWindow = 0;
  return true;
}

}  // namespace

std::vector<int> DesignOptionRows(const Game& g) {
  std::vector<int> rows{kOptionCopy};
  const ShipDesign* d = SelectedDesign(g);
  if (d == nullptr) return rows;
  // A prototype gets Copy and Delete; a finished design with 3 in service gets Copy and Obsolete;
  // once obsolete, with ships still in service, only Copy is left.
  if (!d->Prototype && !d->Obsolete) rows.push_back(kOptionObsolete);
  if (d->Prototype || d->InService == 0) rows.push_back(kOptionDelete);
  return rows;
}

const WindowTable kDesignOptionsWindowTable = {
    .Draw = DrawDesignOptions,
    .HitTest = DesignOptionsHitTest,
    .Release = ReleaseOnDesignOptions,
};

}  // namespace astrel
