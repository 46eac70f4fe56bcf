/*
 * Draws the tabs and finds the one under the pointer, both from the kTabs table, so that picture
 * and hot area move together.
 */
#include "screens/reports/report_tabs.hpp"

#include "screens/reports/report_pictures.hpp"
#include "screens/reports/reports_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace reports;

void DrawReportTabs(Game& g) {
  for (int k = 0; k < kTabCount; ++k) {
    const TabLook& tab = kTabs[static_cast<std::size_t>(k)];
    DrawSheetPiece(g, {tab.SourceX, tab.SourceY, kTabWidth, kTabHeight, tab.X, kTabY});
    // Drawn after the plain tab at the same place, so the lit look covers it.
    if (k == g.ReportsScreen.ReportTab)
      DrawSheetPiece(g, {tab.SelectedSourceX, tab.SelectedSourceY, kTabWidth, kTabHeight, tab.X, kTabY});
  }
  for (const SheetPiece& piece : kTabBand) DrawSheetPiece(g, piece);
}

int HitTestReportsScreen(Game& g) {
  const long x = g.MouseX;
  const long y = g.MouseY;
  // Off the tabs HotIndex keeps its old value.
  if (y < kTabHitTop || y > kTabHitBottom || x < kTabHitLeft || x > kTabHitRight) return kHotNone;
  int tab = 0;
  // The last tab whose start lies left of x wins. Tab 1 starts at 8 + 76 = 84, so x 84 still hits
  // tab 0 and 85 hits tab 1.
  for (int k = 1; k < kTabCount; ++k)
    if (x > TabHitStart(k)) tab = k;
  g.HotIndex = static_cast<Integer>(tab);
  return kHotReportTab;
}

}  // namespace astrel
