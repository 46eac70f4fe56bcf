// What a planet row says: whose figures it shows, the number texts, and the
// construction and shipyard lines.
#include <gtest/gtest.h>

#include <string>

#include "data/loaders.hpp"
#include "draw/text.hpp"
#include "reports_fixture.hpp"
#include "screens/reports/planet_report_row.hpp"

namespace astrel {
namespace {

using namespace testing_reports;

// Lays out one planet's row and looks up its texts by anchor point, so a failing check means a
// wrong figure or a wrong place. Each test takes a fresh game from ReportsGame, sets both copies
// of planet 2's figures or uses home world 1, calls LayOutPlanetReportRow and reads Texts, Bars
// and PictureColumn. The player is race 1: the row of a planet he owns is read from element 0 of
// each pair, that of another from element 1. The planet has to be changed before the layout call,
// because the row is a finished result.
constexpr int kTop = 105;  // the text of a row whose line is at 102
constexpr int kLine = 13;

int LineTop(int line) { return kTop + (line - 1) * kLine; }

// The text at (x, top of line), "" when there is none; right-aligned texts
// are found by their right edge.
std::string TextAt(const PlanetReportRow& row, int x, int line, bool rightAligned) {
  // All three of anchor, line and alignment must match exactly; a text one pixel off counts as
  // missing.
  for (const PlacedText& t : row.Texts)
    if (t.X == x && t.Y == LineTop(line) && t.RightAligned == rightAligned) return t.Text;
  // An empty text placed there gives the same answer, so a check against "" means that nothing
  // readable is shown.
  return "";
}
std::string LabelAt(const PlanetReportRow& row, int x, int line) { return TextAt(row, x, line, false); }
std::string ValueTo(const PlanetReportRow& row, int right, int line) { return TextAt(row, right, line, true); }

// Compares whole texts at any position: " 3" is not found inside " 30".
bool Shows(const PlanetReportRow& row, const std::string& text) {
  for (const PlacedText& t : row.Texts)
    if (t.Text == text) return true;
  return false;
}

// Planet 2 as it truly is (element 0) and as the player last saw it
// (element 1): two different sets of figures.
Planet& TwoSidedPlanet(Game& g) {
  // The reference points into the game, so a test can go on changing the planet until it lays out
  // the row.
  Planet& planet = g.Planets[2];
  planet.Name = "Kessel";
  planet.Owner = {2, 2};
  // Only the player's entry is set; the row adds it to 2100, which gives the year 2103.
  planet.LastSurvey[1] = 3;
  planet.Environment = {3, 3};
  planet.Size = {1, 1};
  planet.Population = {9000, 1500};
  planet.MaxPopulation = {30000, 20000};
  planet.GrowthRate = {2.f, 0.5f};
  planet.PowerUsed = {9, 4};
  planet.PowerProduced = {10, 8};
  planet.Income = {50, 3};
  planet.Maintenance = {20, 10};
  planet.Production = {70, 12};
  planet.ResearchOutput = {40, 6};
  planet.IntelligenceOutput = {30, 2};
  // Zeros mean no building queued and no shipyard, so tests about those lines set their own
  // values.
  planet.Construction = {0, 0};
  planet.YardSize = {0, 0};
  planet.YardTask = {0, 0};
  return planet;
}

TEST(PlanetReportRow, AForeignPlanetShowsItsSurveyYearAndThePlayersSurveyCopy) {
  auto g = ReportsGame();
  TwoSidedPlanet(*g);
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
  EXPECT_EQ(LabelAt(row, 68, 3), "Survey");
  EXPECT_EQ(ValueTo(row, 140, 3), " 2103");
  EXPECT_EQ(LabelAt(row, 105, 1), "Kessel");
  EXPECT_EQ(LabelAt(row, 105, 2), g->Races[2].Name.Trimmed());
  EXPECT_EQ(ValueTo(row, 140, 4), "Medium");
  EXPECT_EQ(ValueTo(row, 240, 3), " 1500 / 20000");
  EXPECT_EQ(ValueTo(row, 240, 4), " .5") << "a Single, no zero before the point";
  EXPECT_EQ(ValueTo(row, 240, 5), " 4 / 8");
  EXPECT_EQ(ValueTo(row, 310, 3), " 3");
  EXPECT_EQ(ValueTo(row, 310, 4), " 10");
  EXPECT_EQ(ValueTo(row, 310, 5), "-7") << "income less maintenance";
  EXPECT_EQ(ValueTo(row, 370, 3), " 12");
  EXPECT_EQ(ValueTo(row, 370, 4), " 6");
  EXPECT_EQ(ValueTo(row, 370, 5), " 2");
  // Four picture columns for each environment, then the size counted from 1: environment 3 and
  // size 1 give column 12.
  EXPECT_EQ(row.PictureColumn, 4 * 3 + 1 - 1);
}

TEST(PlanetReportRow, ThePlayersOwnPlanetShowsNoSurveyYearAndItsCurrentFigures) {
  auto g = ReportsGame();
  Planet& planet = TwoSidedPlanet(*g);
  // The survey copy still names race 2, so finding race 1's name proves that the true owner is
  // read.
  planet.Owner = {1, 2};
  planet.GrowthRate[0] = 1.2345678f;
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
  EXPECT_FALSE(Shows(row, "Survey"));
  EXPECT_FALSE(Shows(row, " 2103"));
  EXPECT_EQ(LabelAt(row, 105, 2), g->Races[1].Name.Trimmed());
  EXPECT_EQ(ValueTo(row, 240, 3), " 9000 / 30000");
  EXPECT_EQ(ValueTo(row, 240, 4), " 1.234568") << "seven significant digits";
  EXPECT_EQ(ValueTo(row, 310, 5), " 30");
  EXPECT_EQ(ValueTo(row, 370, 5), " 30");
}

TEST(PlanetReportRow, APlanetSeenUncolonisedShowsNotColonisedAndNoFigures) {
  auto g = ReportsGame();
  Planet& planet = TwoSidedPlanet(*g);
  // Only the player's copy loses its owner; the planet still belongs to race 2, yet the row has to
  // say "None".
  planet.Owner[1] = 0;
  // Yard and construction are filled in, so their missing lines must come from the missing owner
  // and not from zeros.
  planet.YardSize[1] = 5;
  planet.Construction[1] = 7;
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
  EXPECT_EQ(LabelAt(row, 105, 2), "None");
  bool found = false;
  for (const PlacedText& t : row.Texts)
    if (t.Text == "Not Colonised") found = t.X == 300 && t.Y == kTop + 26 && !t.RightAligned;
  EXPECT_TRUE(found);
  EXPECT_TRUE(Shows(row, "Pop"));
  EXPECT_TRUE(Shows(row, "Growth"));
  // The last three are survey figures from TwoSidedPlanet: power, income and production.
  for (const char* absent : {"Power", "Income", "Maint", "Total", "Prod", "Res", "Int", "Building", "Yard",
                             "ShipYard", " 4 / 8", " 3", " 12"})
    EXPECT_FALSE(Shows(row, absent)) << absent;
  EXPECT_TRUE(row.Bars.empty());
}

TEST(PlanetReportRow, NothingUnderConstructionShowsTheYardLabelAndNoBar) {
  auto g = ReportsGame();
  TwoSidedPlanet(*g);
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
  EXPECT_EQ(LabelAt(row, 380, 3), "Yard");
  EXPECT_EQ(ValueTo(row, 482, 3), "");
  EXPECT_FALSE(Shows(row, "ShipYard"));
  EXPECT_TRUE(row.Bars.empty());
}

TEST(PlanetReportRow, TheHomeWorldShowsWhatIsBeingBuiltWithItsBar) {
  auto g = ReportsGame();
  const Planet& home = g->Planets[1];
  ASSERT_EQ(home.Owner[0], 1);
  ASSERT_GT(home.Construction[0], 0) << "the new game queues a building on the home world";
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 1, kTop, kLine);
  EXPECT_EQ(LabelAt(row, 380, 3), "Building");
  // Construction holds a slot in PlanetBuildings, and the slot holds the building's id. Loading it
  // after the layout gives the expected name independently of what the layout left in BuildingRow.
  LoadBuilding(*g, g->PlanetBuildings[home.Construction[0]].BuildingId);
  EXPECT_EQ(ValueTo(row, 482, 3), g->BuildingRow.Name.Trimmed());
  ASSERT_FALSE(row.Bars.empty());
  EXPECT_EQ(row.Bars[0].X, 488);
  EXPECT_EQ(row.Bars[0].Y, LineTop(3));
}

TEST(PlanetReportRow, AConstructionSlotThatIsNoLongerThePlanetsShowsNoNameAndNoBar) {
  auto g = ReportsGame();
  Planet& planet = TwoSidedPlanet(*g);
  // One slot that has been emptied and two numbers no planet should hold, one of them negative;
  // the row must come out blank for each.
  for (int c : {999, -4, 5000}) {
    planet.Construction[1] = static_cast<Integer>(c);
    g->PlanetBuildings[999] = PlanetBuilding{};  // freed since the survey
    const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
    EXPECT_EQ(ValueTo(row, 482, 3), "") << c;
    EXPECT_TRUE(row.Bars.empty()) << c;
  }
}

TEST(PlanetReportRow, TheShipyardLinesSayWhatTheYardDoes) {
  struct Case {
    int task;
    std::string line4, line5;
    bool bar;
  };
  const Case cases[] = {{-1, "Repairing Ship", "", false}, {0, "Empty", "", false}, {2, "Building", "", true}};
  for (const Case& c : cases) {
    auto g = ReportsGame();
    Planet& planet = TwoSidedPlanet(*g);
    planet.YardSize[1] = 50;
    planet.YardTask[1] = static_cast<Integer>(c.task);
    // The design is looked up under the planet's owner, race 2, by the task number 2.
    g->ShipDesigns[2][2].Name = "Lancer";
    const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
    EXPECT_EQ(LabelAt(row, 380, 4), "ShipYard");
    EXPECT_EQ(ValueTo(row, 482, 4), c.line4);
    EXPECT_EQ(ValueTo(row, 482, 5), c.task > 0 ? "Lancer" : "");
    // Nothing is under construction on the planet, so a bar here can only be the yard's. The
    // assertion also guards the Bars[0] below.
    ASSERT_EQ(row.Bars.size(), c.bar ? 1u : 0u) << c.task;
    if (c.bar) {
      EXPECT_EQ(row.Bars[0].Y, LineTop(4) + 8);
    }
  }
}

TEST(PlanetReportRow, AValueTooWideForItsPlaceStartsAfterItsLabel) {
  auto g = ReportsGame();
  Planet& planet = TwoSidedPlanet(*g);
  planet.YardSize[1] = 50;
  planet.YardTask[1] = -1;
  const PlanetReportRow row = LayOutPlanetReportRow(*g, 2, kTop, kLine);
  for (const PlacedText& t : row.Texts) {
    if (t.Text != "Repairing Ship") continue;
    // The value's right edge is 482, so its left limit has to lie between the end of the label
    // that starts at 380 and that edge.
    EXPECT_GT(t.LeftLimit, 380 + TextWidth(*g, g->Screen, "ShipYard"));
    EXPECT_LT(t.LeftLimit, 482);
  }
}

}  // namespace
}  // namespace astrel
