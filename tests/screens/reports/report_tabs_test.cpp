// The tabs: where a click hits, what it selects, and what each tab draws.
#include <gtest/gtest.h>

#include "input/hit_test.hpp"
#include "reports_fixture.hpp"
#include "state/hot_areas.hpp"

namespace astrel {
namespace {

using namespace testing_reports;

TEST(ReportTabs, TheHotAreaCoversTheTabsAndSplitsThemAtTheirLeftEdges) {
  struct Case {
    int x, y;
    int id, tab;
  };
  const Case cases[] = {
      {19, 29, kHotReportTab, 0},  {84, 37, kHotReportTab, 0},  {85, 37, kHotReportTab, 1},
      {150, 45, kHotReportTab, 1}, {151, 37, kHotReportTab, 2}, {216, 37, kHotReportTab, 2},
      {217, 37, kHotReportTab, 3}, {281, 37, kHotReportTab, 3}, {282, 37, kHotNone, -1},
      {18, 37, kHotNone, -1},      {100, 28, kHotNone, -1},     {100, 46, kHotNone, -1},
  };
  auto g = ReportsGame();
  for (const Case& c : cases) {
    g->HotIndex = -1;
    g->MouseX = c.x;
    g->MouseY = c.y;
    EXPECT_EQ(HitTestScreenArea(*g), c.id) << c.x << "," << c.y;
    EXPECT_EQ(g->HotIndex, c.tab) << c.x << "," << c.y;
  }
}

TEST(ReportTabs, AClickShowsTheTabUnderThePointer) {
  auto g = ReportsGame();
  for (int tab : {0, 3, 1, 2}) {
    ClickTab(*g, tab);
    EXPECT_EQ(g->ReportsScreen.ReportTab, tab);
    EXPECT_EQ(g->PressedArea, 0);
  }
  Click(*g, 282, 37);  // just right of the tabs: nothing changes
  EXPECT_EQ(g->ReportsScreen.ReportTab, 2);
}

TEST(ReportTabs, TheShownTabIsLitAndTheFourthTabShowsOnlyTheTabsAndTheBand) {
  auto g = ReportsGame();
  PutFleet(*g, 1, 1, 0);
  ClickTab(*g, 3);
  Draw(*g);
  EXPECT_TRUE(OnlyBackgroundFrom(*g, 101));
  // The lit look of the fourth tab, and the plain look of the others.
  EXPECT_EQ(g->Screen.Get(208 + 30, 10 + 9), g->MainBut.Get(482 + 30, 131 + 9));
  EXPECT_EQ(g->Screen.Get(142 + 30, 10 + 9), g->MainBut.Get(132 + 30, 18 + 9));
  // The band: its top and its bottom line.
  EXPECT_EQ(g->Screen.Get(500, 92), g->MainBut.Get(116, 55));
  EXPECT_EQ(g->Screen.Get(300, 100), g->MainBut.Get(316, 36));
}

TEST(ReportTabs, AnUnknownTabDrawsOnlyTheTabs) {
  auto g = ReportsGame();
  PutFleet(*g, 1, 1, 0);
  for (int tab : {-1, 4, 300}) {
    g->ReportsScreen.ReportTab = static_cast<Integer>(tab);
    Draw(*g);
    EXPECT_TRUE(OnlyBackgroundFrom(*g, 101)) << tab;
  }
}

}  // namespace
}  // namespace astrel
