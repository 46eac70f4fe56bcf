#include "screens/planet/building_subtype_window.hpp"

#include "screens/planet/building_choice_list.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/list_layout.hpp"

namespace astrel {
namespace {

// The rows are hit in fixed bands of this height from the first row's top,
// whatever the font makes of the drawn rows.
constexpr int kBandTop = 140;
constexpr int kBandHeight = 15;
constexpr int kBandLeft = 129, kBandRight = 353;
// The last band starts a pixel early and ends the window's rows.
constexpr int kLastBandTop = 289, kLastBandBottom = 303;

void DrawBuildingSubTypeWindow(Game& g) {
  const std::vector<std::string> rows(kBuildingSubTypeNames.begin(), kBuildingSubTypeNames.end());
  DrawListWindow(g, "Choose a Building Sub-Type", rows);
}

int HitTestBuildingSubType(Game& g) {
  const int rows = static_cast<int>(kBuildingSubTypeNames.size());
  if (g.MouseX < kBandLeft || g.MouseX > kBandRight) return kHotNone;
  if (g.MouseY < kBandTop || g.MouseY > kLastBandBottom) return kHotNone;
  const long k = g.MouseY >= kLastBandTop ? rows - 1 : (g.MouseY - kBandTop) / kBandHeight;
  g.HotIndex = static_cast<Integer>(k);
  return kHotBuildingSubTypeRow;
}

bool ReleaseOnBuildingSubType(Game& g, int id) {
  if (id != kHotBuildingSubTypeRow) return false;
  CloseWindow(g);
  g.PlanetScreen.SubTypeFilter = g.HotIndex;
  BuildChoiceList(g);
  return true;
}

}  // namespace

const WindowTable kBuildingSubTypeWindowTable = {
    .Draw = DrawBuildingSubTypeWindow,
    .HitTest = HitTestBuildingSubType,
    .Release = ReleaseOnBuildingSubType,
};

}  // namespace astrel
