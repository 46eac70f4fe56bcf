// Which planets and fleets the report lists, in which order, and when the
// list is built again.
#include <gtest/gtest.h>

#include <vector>

#include "reports_fixture.hpp"
#include "screens/reports/report_rows.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using namespace testing_reports;

// The list counts from 1. Slot 0 holds a build mark, not a row, so it is skipped here and checked
// on its own by the tests.
std::vector<int> Rows(const Game& g) {
  std::vector<int> rows;
  for (int i = 1; i <= ReportRowCount(g); ++i) rows.push_back(g.ReportsScreen.ReportRows[static_cast<std::size_t>(i)]);
  return rows;
}

TEST(ReportRows, EnteringShowsThePlayersFleetsAndTheForeignOnesSeenInIndexOrder) {
  auto g = ReportsGame();
  // Placed out of index order, so the sorted result 2, 6, 9, 400 cannot come from the order of
  // insertion.
  PutFleet(*g, 9, 1, 0);
  PutFleet(*g, 2, 2, 3);     // foreign, seen this turn
  PutFleet(*g, 4, 2, 0);     // foreign, not seen
  PutFleet(*g, 6, 1, 0);
  PutFleet(*g, 7, 1, 1);
  g->Fleets[7].InUse = false;  // deleted: not listed, whatever it still holds
  PutFleet(*g, 400, 3, 1);   // the last slot
  EXPECT_EQ(g->ReportsScreen.ReportTab, 2);
  EXPECT_EQ(g->ReportsScreen.ReportRows.size(), 401u);  // room for every fleet slot
  EXPECT_EQ(g->ReportsScreen.ReportRows[0], 0) << "built on the first repaint";
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{2, 6, 9, 400}));
  // Four rows leave 5 in slot 0, one more than the row count; 0 there means the list has not been
  // built yet.
  EXPECT_EQ(g->ReportsScreen.ReportRows[0], 5);
}

TEST(ReportRows, ThePlanetTabListsOwnedAndSurveyedPlanetsAndSwitchingBackListsFleets) {
  auto g = ReportsGame();
  // The comma keeps both assignments in the loop body. Without the clearing, the owners and
  // surveys of the shipped game would add rows of their own.
  for (Planet& planet : g->Planets) planet.Owner[0] = 0, planet.LastSurvey[1] = 0;
  g->Planets[3].Owner[0] = 1;
  g->Planets[5].LastSurvey[1] = 2;
  g->Planets[2].Owner[0] = 2;  // foreign and never surveyed
  // The highest planet index shows that the scan includes PlanetCount itself.
  g->Planets[g->PlanetCount].LastSurvey[1] = 1;
  PutFleet(*g, 8, 1, 0);
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{8}));

  ClickTab(*g, 1);
  EXPECT_EQ(g->ReportsScreen.ReportTab, 1);
  // The click only selects the tab; the rows are read after a repaint, which builds the list for
  // it.
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{3, 5, g->PlanetCount}));

  ClickTab(*g, 2);
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{8}));
}

TEST(ReportRows, TheListStaysAsBuiltWhileTheScreenStaysOpen) {
  auto g = ReportsGame();
  PutFleet(*g, 1, 1, 0);
  Draw(*g);
  // This fleet would qualify for the list, but neither a repaint nor a click on the shown tab
  // starts a new build, so only fleet 1 stays listed.
  PutFleet(*g, 3, 1, 0);
  Draw(*g);
  ClickTab(*g, 2);  // the tab already shown
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{1}));
}

TEST(ReportRows, AnEndOfTurnBringsTheScreenBackOnTheFleetTabWithTheRowsBuiltAfresh) {
  // ReportsGame would wipe the fleets, and the scout's fleet is needed for the final check.
  auto g = testing::StartShippedGame();
  ShowReportsScreen(*g);
  ClickTab(*g, 1);
  Draw(*g);
  // Makes sure a list was built before the turn; otherwise the 0 in slot 0 afterwards would prove
  // nothing.
  ASSERT_GT(ReportRowCount(*g), 0);
  EndOfTurn(*g);
  EXPECT_EQ(g->CurrentScreen, kReportsScreen);
  EXPECT_EQ(g->ReportsScreen.ReportTab, 2);
  EXPECT_EQ(g->ReportsScreen.ReportRows[0], 0);
  Draw(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{1})) << "the scout's fleet";
}

TEST(ReportRows, TheEventsAndTheEmptyTabBuildNothing) {
  for (int tab : {0, 3}) {
    auto g = ReportsGame();
    PutFleet(*g, 1, 1, 0);
    ClickTab(*g, tab);
    Draw(*g);
    EXPECT_EQ(g->ReportsScreen.ReportRows[0], 0) << tab;
  }
}

TEST(ReportRows, LeavingTheScreenReleasesTheListAndABareListIsMadeRoomFor) {
  auto g = ReportsGame();
  ShowStarMap(*g);
  EXPECT_TRUE(g->ReportsScreen.ReportRows.empty());
  // Drawn without having been entered: the list makes its own room.
  g->ReportsScreen.ReportTab = 2;
  // The highest slot only fits if the build makes room for the full range of fleets.
  PutFleet(*g, kMaxFleets, 1, 0);
  BuildReportRows(*g);
  EXPECT_EQ(Rows(*g), (std::vector<int>{kMaxFleets}));
}

TEST(ReportRows, SixRowsDrawTheFirstFiveAndNoClosingLineThreeRowsCloseAt309) {
  struct Case {
    int fleets;
    std::vector<int> lines, noLines;
  };
  // Lines lie 69 apart from 102 on. Three rows close at 102 + 3 * 69 = 309, and no rows leave just
  // the line at 102. With six, 447 would be the top of the sixth row, which is not drawn.
  const Case cases[] = {
      {6, {102, 171, 240, 309, 378}, {447}},
      {3, {102, 171, 240, 309}, {378}},
      {0, {102}, {171}},
  };
  for (const Case& c : cases) {
    auto g = ReportsGame();
    TallBuffer(*g);
    for (int f = 1; f <= c.fleets; ++f) PutFleet(*g, f, 1, 0);
    Draw(*g);
    for (int y : c.lines) EXPECT_TRUE(SeparatorAt(*g, y)) << c.fleets << " rows, line at " << y;
    for (int y : c.noLines) EXPECT_FALSE(SeparatorAt(*g, y)) << c.fleets << " rows, no line at " << y;
    // If a blank row passed for a separator, the checks for present lines would hold whatever was
    // drawn.
    ASSERT_FALSE(SeparatorAt(*g, 590)) << "an empty row is no line";
  }
}

}  // namespace
}  // namespace astrel
