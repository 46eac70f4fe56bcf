#pragma once
// The four tabs of the reports screen, the band under them, and their hot
// area: the screen's only one.
namespace astrel {

struct Game;

// The tabs, the one shown drawn a second time in its lit look, then the band.
void DrawReportTabs(Game& g);
// kHotReportTab with HotIndex = the tab under the pointer, or 0 off the tabs.
int HitTestReportsScreen(Game& g);

}  // namespace astrel
