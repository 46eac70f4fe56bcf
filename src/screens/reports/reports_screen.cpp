#include "screens/reports/reports_screen.hpp"

#include <algorithm>

#include "draw/background.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void EnterReportsScreen(Game& g) {
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kReportsScreen);
  CloseWindow(g);
  g.ReportTab = 2;
  g.ReportRows.assign(static_cast<std::size_t>(std::max<int>(g.PlanetCount, kMaxFleets)) + 1, 0);
}

void LeaveReportsScreen(Game& g) { g.ReportRows.clear(); }

bool ReleaseOnReportsScreen(Game& g, int id, int /*earlierHotIndex*/) {
  if (id != kHotReportTab) return false;
  g.ReportTab = g.HotIndex;
  return true;
}

}  // namespace

const ScreenTable kReportsScreenTable = {
    .Enter = EnterReportsScreen,
    .Leave = LeaveReportsScreen,
    .Release = ReleaseOnReportsScreen,
};

}  // namespace astrel
