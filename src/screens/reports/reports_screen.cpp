/*
 * Runs the reports screen through a table of callbacks: entering sets the first tab and sizes the
 * row buffer, the hit test names what lies under the pointer, and releases and wheel notches act
 * on it. ReportTab decides what is drawn and whether the event arrows answer. Row lists are built
 * late: a change of tab forgets the rows, and the next draw builds them if they are wanted.
 * ReportRows is filled between enter and leave, so the drawing counts on the screen having been
 * entered.
 */
#include "screens/reports/reports_screen.hpp"

#include <algorithm>
#include <cstddef>

#include "draw/background.hpp"
#include "draw/text.hpp"
#include "screens/reports/events_report.hpp"
#include "screens/reports/fleet_report_row.hpp"
#include "screens/reports/planet_report_row.hpp"
#include "screens/reports/report_pictures.hpp"
#include "screens/reports/report_rows.hpp"
#include "screens/reports/report_tabs.hpp"
#include "screens/reports/reports_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/list_wheel.hpp"
#include "windows/scroll_arrows.hpp"

namespace astrel {

using namespace reports;

namespace {

// The closing line is drawn only while the list ends inside the buffer.
constexpr int kClosingLineEnd = 400;

// Rows are counted from 1, hence the extra element in the buffer: if 300 planets are more than
// kMaxFleets, it gets 301 elements, all 0, and 0 draws nothing.
void EnterReportsScreen(Game& g) {
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kReportsScreen);
  CloseWindow(g);
  g.ReportsScreen.ReportTab = kFleetsTab;
  g.ReportsScreen.EventScroll = 0;
  // Room for the rows of either list tab.
  g.ReportsScreen.ReportRows.assign(static_cast<std::size_t>(std::max<int>(g.PlanetCount, kMaxFleets)) + 1, 0);
}

void LeaveReportsScreen(Game& g) { g.ReportsScreen.ReportRows.clear(); }

// The events tab's arrows take the pointer inside their edges.
constexpr Rect ArrowFace(const Rect& arrow) { return arrow.Inset(1, 1, 1, 1).OnCanvas(); }

int HitTestReports(Game& g) {
  // The arrows are tried before the shared hit test, and an arrow that is not shown does not
  // answer, so its place falls through to that test.
  if (g.ReportsScreen.ReportTab == kEventsTab) {
    if (EventsUpArrowShown(g) && ArrowFace(kEventsUpArrow).Contains(g.MouseX, g.MouseY)) return kHotEventsUp;
    if (EventsDownArrowShown(g) && ArrowFace(kEventsDownArrow).Contains(g.MouseX, g.MouseY))
      return kHotEventsDown;
  }
  return HitTestReportsScreen(g);
}

constexpr ScrollField kEventsScroll = ScrollField::In<&Game::ReportsScreen, &ReportsScreenState::EventScroll>();

// An entry a click, and no faster while held: entries are tall.
constexpr ScrollArrow kEventArrows[] = {
    {kHotEventsDown, kEventsScroll, +1, 0, 1},
    {kHotEventsUp, kEventsScroll, -1, 0, 1},
};

// The wheel works over the full width from kListTop down to y 374; with the list at y 102 that is
// 272 rows. Each arrow goes in with the middle of its face, the same face HitTestReports tests, so
// the two must stay in step.
constexpr WheelList WheelOverEvents() {
  const Rect up = ArrowFace(kEventsUpArrow), down = ArrowFace(kEventsDownArrow);
  return {Rect{0, kListTop, 640, 374 - kListTop}.OnCanvas(), kHotEventsUp, up.X + up.W / 2, up.Y + up.H / 2,
          kHotEventsDown, down.X + down.W / 2, down.Y + down.H / 2, 1};
}
constexpr WheelList kEventsWheel[] = {WheelOverEvents()};

void WheelOnReportsScreen(Game& g, int notches) {
  WheelScrollList(g, kEventsWheel, kEventArrows, HitTestReports, notches);
}

// A tab click shows that tab; its rows are built when it is next drawn.
bool ReleaseOnReportsScreen(Game& g, int id, int /*earlierHotIndex*/) {
  if (ReleaseScrollArrow(g, kEventArrows, id)) return true;
  if (id != kHotReportTab) return false;
  // This comparison has to come before the assignment below, or the tabs would always look equal
  // and the old tab's rows would stay. A click on the tab already shown keeps its rows.
  if (g.ReportsScreen.ReportTab != g.HotIndex) ForgetReportRows(g);
  g.ReportsScreen.ReportTab = g.HotIndex;
  return true;
}

}  // namespace

void DrawReportsScreen(Game& g) {
  SetBold(g.Screen, false);
  // Must run before the switch, because DrawReportRows reads the count and the rows built here.
  if (ReportRowsWanted(g)) BuildReportRows(g);
  switch (g.ReportsScreen.ReportTab) {
    case kEventsTab: DrawEventsReport(g); break;
    case kPlanetsTab:
    case kFleetsTab: DrawReportRows(g); break;
    default: break;
  }
  DrawReportTabs(g);
}

void DrawReportRows(Game& g) {
  int y = kListTop;
  const int count = ReportRowCount(g);
  for (int i = 1; i <= count; ++i) {
    const int row = g.ReportsScreen.ReportRows[static_cast<std::size_t>(i)];
    // An entry of 0 or less is no row: it is passed over and takes up no height.
    if (row <= 0) continue;
    if (g.ReportsScreen.ReportTab == kPlanetsTab) DrawPlanetReportRow(g, row, y);
    else if (g.ReportsScreen.ReportTab == kFleetsTab) DrawFleetReportRow(g, row, y);
  }
  DrawReportScrollBar(g);
  // y now stands where the list ended: at 399 the line is still drawn, at 400 it is not.
  if (y < kClosingLineEnd) DrawReportSeparator(g, y);
}

const ScreenTable kReportsScreenTable = {
    .Enter = EnterReportsScreen,
    .Leave = LeaveReportsScreen,
    .Draw = DrawReportsScreen,
    .HitTest = HitTestReports,
    .Release = ReleaseOnReportsScreen,
    .Wheel = WheelOnReportsScreen,
};

}  // namespace astrel
