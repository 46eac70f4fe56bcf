/*
 * Turns a release on a sub-type row into the build list's new filter and closes the window.
 */
#include "windows/building_subtype_window.hpp"

#include "rules/planet_orders.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

bool ReleaseOnBuildingSubType(Game& g, int id) {
  if (id != kHotBuildingSubTypeRow) return false;
  CloseWindow(g);
  // Set before the rebuild, because BuildChoiceList reads the filter.
  g.SubTypeFilter = g.HotIndex;
  BuildChoiceList(g);
  return true;
}

}  // namespace

const WindowTable kBuildingSubTypeWindowTable = {
    .Release = ReleaseOnBuildingSubType,
};

}  // namespace astrel
