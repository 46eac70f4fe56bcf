/*
 * Checks what a plain, ctrl or shift press on a ship row does to the current row, the selection
 * and the hover row. Those cases share a helper that fills a fresh Game, runs SelectShipRows once
 * and reads the state back. The last two tests call StartPressAction twice on one Game, so the
 * second press meets what the first one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/fleet/ship_row_selection.hpp"
#include "input/press_actions.hpp"
#include "state/key_codes.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// The fleet screen's ship list with row `current` current and `selected`
// in the selection; then a press on row `row` with key `key` held.
struct Press {
  int current;
  std::vector<int> selected;
  int key;
  int row;
};

struct Result {
  int current;
  std::vector<int> selected;  // the non-empty entries in order
  int hover;
};

// The selection gets 33 entries, with 0 for an unused one. p.selected is copied in unchecked, so
// it may hold at most 33 rows.
Result PressRow(const Press& p) {
  Game g;
  g.FleetScreen.ShipSelection.assign(33, 0);
  for (std::size_t i = 0; i < p.selected.size(); ++i) g.FleetScreen.ShipSelection[i] = static_cast<Integer>(p.selected[i]);
  g.FleetScreen.ShipRow = static_cast<Integer>(p.current);
  g.FleetScreen.HoverShipRow = static_cast<Integer>(p.row);
  g.LastKey = static_cast<Integer>(p.key);
  SelectShipRows(g);
  Result r{g.FleetScreen.ShipRow, {}, g.FleetScreen.HoverShipRow};
  for (Integer e : g.FleetScreen.ShipSelection)
    if (e != 0) r.selected.push_back(e);
  return r;
}

TEST(ShipRowSelection, PlainCtrlAndShiftPresses) {
  struct Case {
    const char* what;
    Press press;
    Result result;
  };
  // Ctrl moves the old current row into the selection: with 2 current and {4}, pressing 6 leaves
  // {4, 2}. On a selected row the current row takes its place, so {4, 5} becomes {2, 5}. Shift
  // replaces the selection, dropping row 9 here.
  const Case cases[] = {
      {"plain press", {2, {4, 5}, 0, 7}, {7, {}, 7}},
      {"ctrl with no current row", {0, {4}, kKeyCtrl, 3}, {3, {4}, 3}},
      {"ctrl adds a row", {2, {4}, kKeyCtrl, 6}, {6, {4, 2}, 6}},
      {"ctrl on the current row", {2, {4}, kKeyCtrl, 2}, {0, {4}, 0}},
      {"ctrl on a selected row", {2, {4, 5}, kKeyCtrl, 4}, {0, {2, 5}, 0}},
      {"shift range upward", {5, {9}, kKeyShift, 2}, {5, {2, 3, 4, 5}, 2}},
      {"shift range downward", {2, {}, kKeyShift, 4}, {2, {2, 3, 4}, 4}},
  };
  for (const Case& c : cases) {
    const Result r = PressRow(c.press);
    EXPECT_EQ(r.current, c.result.current) << c.what;
    EXPECT_EQ(r.selected, c.result.selected) << c.what;
    EXPECT_EQ(r.hover, c.result.hover) << c.what;
  }
}

TEST(ShipRowSelection, CtrlOnAFurtherRowWithEveryEntryInUseChangesNothing) {
  std::vector<int> full;
  // Rows 10 to 42 take all 33 entries, so current row 2 has nowhere to go.
  for (int r = 10; r < 43; ++r) full.push_back(r);
  const Result r = PressRow({2, full, kKeyCtrl, 50});
  EXPECT_EQ(r.current, 2);
  EXPECT_EQ(r.selected, full);
  EXPECT_EQ(r.hover, 0) << "the row refused starts no drag";
}

TEST(ShipRowSelection, ALongShiftRangeKeepsItsFirstRows) {
  // The range covers 60 rows but only 33 entries exist, so rows 34 to 60 are dropped.
  const Result r = PressRow({1, {}, kKeyShift, 60});
  ASSERT_EQ(r.selected.size(), 33u);
  EXPECT_EQ(r.selected.front(), 1);
  EXPECT_EQ(r.selected.back(), 33);
}

TEST(ShipRowSelection, ThePressStartsTheDragFromTheRowUnlessOneIsUnderWay) {
  Game g;
  g.CurrentScreen = kFleetScreen;
  g.FleetScreen.ShipSelection.assign(33, 0);
  g.FleetScreen.HoverShipRow = 3;
  StartPressAction(g, 31);
  EXPECT_EQ(g.FleetScreen.DragRow, 3);
  g.FleetScreen.HoverShipRow = 5;
  StartPressAction(g, 31);
  EXPECT_EQ(g.FleetScreen.DragRow, 3);
}

TEST(ResearchSlider, ThePressKeepsTheAllocationOnlyWhenNoHandleIsHeld) {
  Game g;
  g.CurrentScreen = kResearchScreen;
  g.ResearchScreen.SavedAllocation.assign(6, 0);
  g.ResearchScreen.SavedAllocation[0] = -1;
  for (int f = 1; f <= 5; ++f) g.Races[1].ResearchAllocation[f] = static_cast<Integer>(10 * f);
  StartPressAction(g, 67);
  EXPECT_EQ(g.ResearchScreen.SavedAllocation[0], 0);
  EXPECT_EQ(g.ResearchScreen.SavedAllocation[3], 30);
  // The live value changes to 99 while the saved one must stay 30, the value from before the first
  // press.
  g.Races[1].ResearchAllocation[3] = 99;
  StartPressAction(g, 67);
  EXPECT_EQ(g.ResearchScreen.SavedAllocation[3], 30) << "a handle is already held";
}

}  // namespace
}  // namespace astrel
