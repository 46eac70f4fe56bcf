#include "screens/fleet/ship_row_selection.hpp"

#include <algorithm>
#include <vector>

#include "state/game.hpp"
#include "state/key_codes.hpp"

namespace astrel {
namespace {

void CtrlSelect(std::vector<Integer>& selection, Integer& current, Integer& row) {
  for (Integer& entry : selection) {
    if (current == row) current = row = 0;
    if (entry == row) entry = row = 0;
  }
  const auto empty = std::find(selection.begin(), selection.end(), Integer{0});
  // With every entry in use nothing more can join: the selection and the
  // current row stay, and the row clicked starts no drag, so letting go on
  // it does not make it current either.
  if (empty == selection.end() && current != 0) {
    row = 0;
    return;
  }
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
  Integer row = g.FleetScreen.HoverShipRow;
  Integer& current = g.FleetScreen.ShipRow;
  std::vector<Integer>& selection = g.FleetScreen.ShipSelection;
  if (g.LastKey != kKeyShift && g.LastKey != kKeyCtrl) {
    current = row;
    std::fill(selection.begin(), selection.end(), Integer{0});
  } else if (current == 0) {
    current = row;
  } else if (g.LastKey == kKeyCtrl) {
    CtrlSelect(selection, current, row);
    // A row taken out of the selection starts no drag.
    g.FleetScreen.HoverShipRow = row;
  } else {
    ShiftSelect(selection, current, row);
  }
}

}  // namespace astrel
