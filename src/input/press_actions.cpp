#include "input/press_actions.hpp"

#include <algorithm>

#include "input/hot_areas.hpp"
#include "rules/designs.hpp"
#include "rules/fleet_orders.hpp"
#include "state/game.hpp"
#include "windows/window_state.hpp"

namespace astrel {

namespace {

void StartComponentDrag(Game& g) {
  if (g.DraggedComponent == 0) g.DraggedComponent = g.HoverComponent;
}

bool ShownDesignIsPrototype(const Game& g) {
  const int d = g.SelectedDesign;
  return d >= 0 && d <= kDesignSlots && g.ShipDesigns[1][d].Prototype;
}

// The slider is held from the press to the release; the allocation it
// started from is kept so the drag can be measured against it.
void HoldResearchSlider(Game& g) {
  std::vector<Integer>& saved = g.SavedAllocation;
  if (saved.size() <= static_cast<std::size_t>(kResearchFields) || saved[0] == 0) return;
  for (int field = 1; field <= kResearchFields; ++field) {
    saved[static_cast<std::size_t>(field)] = g.Races[1].ResearchAllocation[field];
  }
  saved[0] = 0;
}

void CtrlSelect(std::vector<Integer>& selection, Integer& current, Integer& row) {
  for (Integer& entry : selection) {
    if (current == row) current = row = 0;
    if (entry == row) entry = row = 0;
  }
  const auto empty = std::find(selection.begin(), selection.end(), Integer{0});
  // With every entry in use nothing more can join: the selection stays.
  if (empty == selection.end() && current != 0) return;
  if (empty != selection.end()) *empty = current;
  current = row;
}

void ShiftSelect(std::vector<Integer>& selection, Integer current, Integer row) {
  std::fill(selection.begin(), selection.end(), Integer{0});
  const int from = std::min(current, row);
  const int to = std::max(current, row);
  // A range longer than the selection holds keeps its first rows.
  std::size_t i = 0;
  for (int r = from; r <= to && i < selection.size(); ++r) selection[i++] = static_cast<Integer>(r);
}

}  // namespace

void SelectShipRows(Game& g) {
  Integer row = g.HoverShipRow;
  Integer& current = g.ShipRow;
  std::vector<Integer>& selection = g.ShipSelection;
  if (g.LastKey != kShiftKey && g.LastKey != kCtrlKey) {
    current = row;
    std::fill(selection.begin(), selection.end(), Integer{0});
  } else if (current == 0) {
    current = row;
  } else if (g.LastKey == kCtrlKey) {
    CtrlSelect(selection, current, row);
    // A row taken out of the selection starts no drag.
    g.HoverShipRow = row;
  } else {
    ShiftSelect(selection, current, row);
  }
}

void StartPressAction(Game& g, int id) {
  switch (id) {
    case kHotShipRow:
      SelectShipRows(g);
      if (g.DragRow == 0) g.DragRow = g.HoverShipRow;
      break;
    case kHotPaletteCell:
      StartComponentDrag(g);
      break;
    case kHotSlotCell:
      if (!ShownDesignIsPrototype(g)) break;
      StartComponentDrag(g);
      PickUpComponent(g, g.HotIndex);
      break;
    case kHotResearchSlider:
      HoldResearchSlider(g);
      break;
    default:
      break;
  }
}

void CompleteDrag(Game& g, int releasedOn) {
  switch (g.PressedArea) {
    case kHotShipRow:
      if (releasedOn == kHotFleetListPlanet) MoveShipsToPlanet(g, g.LastMapPlanet);
      if (releasedOn == kHotFleetListFleet) MoveShipsToFleet(g, g.LastMapFleet);
      break;
    case kHotPaletteCell:
      DropComponent(g, releasedOn, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DraggedComponent = 0;
      break;
    case kHotSlotCell:
      // Dropped off the design: the component stays out of it.
      g.DraggedComponent = 0;
      break;
    default:
      break;
  }
}

}  // namespace astrel
