// What the planet screen shows: whose figures, which words, where the
// markers of a building go, and what of a list is drawn.
#include <gtest/gtest.h>

#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "save/field_digest.hpp"
#include "screens/planet/planet_choices.hpp"
#include "screens/planet/building_detail.hpp"
#include "screens/planet/planet_fixture.hpp"
#include "screens/planet/planet_grid.hpp"
#include "screens/planet/planet_text.hpp"
#include "screens/planet/planet_view_texts.hpp"
#include "screens/screen.hpp"

namespace astrel {
namespace {

using namespace testing_planet;

void DrawPlanet(Game& g) {
  ClearSurface(g.Screen);
  FindScreen(kPlanetScreen)->PrepareFrame(g);
  FindScreen(kPlanetScreen)->Draw(g);
  FindScreen(kPlanetScreen)->AfterDraw(g);
}

bool SameRect(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.Get(ax + x, ay + y) != b.Get(bx + x, by + y)) return false;
  return true;
}

bool DividerDrawn(const Game& g) { return SameRect(g.Screen, 262, 0, g.MainBut, 8, 55, 8, 374); }

TEST(PlanetViewTexts, OwnPlanetsShowLiveFiguresOthersTheSurveyAndUnsurveyedNothing) {
  auto g = OnNewTerra();
  struct Case {
    int Owner, Survey;
    bool Explored;
    const char* Population;
    bool Divider;
  } cases[] = {
      {1, 1, true, "1234", true},   // own: element 0
      {2, 3, true, "77", false},    // someone else's, surveyed: element 1
      {0, 3, true, "77", false},
      {2, 0, false, "", false},     // never surveyed
  };
  Planet& p = g->Planets[3];
  p.Population[0] = 1234;
  p.Population[1] = 77;
  p.GrowthRate[1] = 1.0789f;
  for (const Case& c : cases) {
    p.Owner[0] = static_cast<Integer>(c.Owner);
    p.Owner[1] = static_cast<Integer>(c.Owner);
    p.LastSurvey[1] = static_cast<Integer>(c.Survey);
    g->CurrentPlanet = 3;
    DrawPlanet(*g);
    const PlanetViewTexts t = PrepareViewTexts(*g);
    EXPECT_EQ(g->PlanetScreen.ViewIndex, c.Owner == 1 ? 0 : 1) << c.Owner;
    EXPECT_EQ(t.Explored, c.Explored) << c.Owner;
    EXPECT_EQ(t.Population, c.Population) << c.Owner;
    EXPECT_EQ(DividerDrawn(*g), c.Divider) << c.Owner;
    if (c.Owner == 0 && c.Explored) {
      EXPECT_EQ(t.Owner, "None");
      EXPECT_EQ(t.Growth, "1.07x");  // cut, not rounded
    }
  }
}

TEST(PlanetText, ProgressSaysTurnForOneTurnOnly) {
  struct Case {
    int Percent, Turns;
    const char* Text;
  } cases[] = {{50, 1, " 50 % 1Turn"}, {0, 0, " 0 % 0Turns"}, {10, 2, " 10 % 2Turns"}, {99, 12, " 99 % 12Turns"}};
  for (const Case& c : cases) EXPECT_EQ(ProgressText(c.Percent, c.Turns), c.Text);
}

TEST(PlanetText, ADotAloneIsAnEmptyDescriptionLine) {
  auto g = OnNewTerra();
  auto drawn = [&](const char* second) {
    ClearSurface(g->Screen);
    g->BuildingRow.Description = {};
    g->BuildingRow.Description[1] = "First";
    g->BuildingRow.Description[2] = second;
    g->BuildingRow.Description[3] = "Third";
    SetTextPos(g->Screen, 0, 200);
    PrintDescription(*g, 45);
    return g->Screen.Pixels;
  };
  EXPECT_EQ(drawn(".   "), drawn(""));
  EXPECT_NE(drawn(". ."), drawn(""));
}

// Cell (col, row) stands at (240 + 32 col, 32 row - 31) of the buffer.
TEST(PlanetGrid, AnUnpoweredBuildingSiteShowsBothMarkersTenPixelsApart) {
  auto g = OnNewTerra();
  const int b = g->Planets[1].BuildingGrid[7][7];  // the research lab under way
  ASSERT_TRUE(g->PlanetBuildings[b].Building);
  g->PlanetBuildings[b].Powered = false;
  g->PlanetBuildings[b].NeedsWork = false;
  g->PlanetBuildings[b].Progress = 0;
  Point(*g, 10, 390);
  for (OrbitUnit& unit : g->PlanetScreen.OrbitUnits) unit.InUse = false;  // nothing flies over the cell
  g->PlanetScreen.OrbitTimer = 0;
  DrawPlanet(*g);
  const int x = 240 + 32 * 7, y = 32 * 7 - 31;
  Surface expected = g->Screen;
  ClearSurface(expected);
  // The same cell drawn by hand: picture, construction marker at the
  // corner, the no-power marker ten pixels on.
  Blit(expected, x, y, 32, 32, g->Icon32, 32 * 7, 0, BlitMode::Copy);
  BlitMasked(expected, x, y + 1, 16, 16, g->Icon16, 560, 16, 560, 0);
  BlitMasked(expected, x + 10, y + 1, 16, 16, g->Icon16, 288, 16, 288, 0);
  // The markers' rows, above where the bar and a pollution marker would go.
  EXPECT_TRUE(SameRect(g->Screen, x, y, expected, x, y, 32, 15));
}

// The markers are drawn by the corner of their square that shows; the
// picture is that of every marker drawn whole, whichever sprite of the
// sheet they show and wherever they run off the buffer.
TEST(PlanetOrbit, MarkersShowAsIfDrawnWholeSquareBySquare) {
  for (int sprite : {16, 0, 5, 35, 37}) {
    auto g = OnNewTerra();
    Point(*g, 10, 390);
    g->Planets[1].DefenceStock[0][1] = 40;
    for (std::size_t i = 1; i < g->PlanetScreen.OrbitUnits.size(); ++i) {
      OrbitUnit& unit = g->PlanetScreen.OrbitUnits[i];
      unit = OrbitUnit{};
      unit.InUse = i <= 40;
      unit.SubType = 1;
      unit.Sprite = static_cast<Integer>(i % 3 == 0 ? 16 : sprite);
      unit.X = static_cast<Integer>(-8 + static_cast<int>(i * 37 % 640));
      unit.Y = static_cast<Integer>(-8 + static_cast<int>(i * 23 % 380));
      unit.Direction = 1;
    }
    const std::vector<OrbitUnit> markers = g->PlanetScreen.OrbitUnits;
    g->PlanetScreen.OrbitTimer = 0;  // no top-up in this frame
    DrawPlanet(*g);
    const Surface shown = g->Screen;
    // The same frame with no marker flying, then each drawn whole by hand.
    for (OrbitUnit& unit : g->PlanetScreen.OrbitUnits) unit.InUse = false;
    g->PlanetScreen.OrbitTimer = 0;
    DrawPlanet(*g);
    Surface expected = g->Screen;
    ASSERT_NE(shown.Pixels, expected.Pixels) << "the markers show";
    for (const OrbitUnit& unit : markers) {
      if (!unit.InUse) continue;
      const int column = 16 * unit.Sprite;
      BlitMasked(expected, unit.X, unit.Y, 16, 16, g->Icon16, column, 16, column, 0);
    }
    EXPECT_EQ(shown.Pixels, expected.Pixels) << "sprite " << sprite;
  }
}

TEST(PlanetGrid, ProgressBarsNeverDivideByNothingNorLeaveTheirCell) {
  auto g = OnNewTerra();
  const int b = g->Planets[1].BuildingGrid[7][7];
  PlanetBuilding& slot = g->PlanetBuildings[b];
  struct Case {
    bool Building, NeedsWork;
    int Id, UpgradeTo, HitPoints;
    float Progress;
    int Width;
  } cases[] = {
      {true, false, 7, 0, 0, 0, 0},
      {false, true, 13, 0, 0, 5, 30},     // rubble without hit points counts as cleared
      {false, true, 13, 0, 100, 50, 15},
      {false, true, 13, 0, 100, 500, 30},  // more than the work: a full bar, no more
      {false, true, 13, 0, 100, -20, 0},
      {false, false, 7, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    slot.Building = c.Building;
    slot.NeedsWork = c.NeedsWork;
    slot.BuildingId = static_cast<Integer>(c.Id);
    slot.UpgradeTo = static_cast<Integer>(c.UpgradeTo);
    slot.HitPoints = static_cast<Integer>(c.HitPoints);
    slot.Progress = c.Progress;
    EXPECT_EQ(GridBarWidth(*g, b), c.Width) << c.Id << " " << c.Progress;
  }
}

TEST(PlanetGrid, TheBuildingUnderThePointerIsDescribedInTheSameFrame) {
  auto g = OnNewTerra();
  Point(*g, CellCentreX(6), CellCentreY(6));
  DrawPlanet(*g);
  EXPECT_EQ(g->PlanetScreen.HoverBuilding, g->Planets[1].BuildingGrid[6][6]);
  Point(*g, 248 + 32 * 6, CellCentreY(6));  // the cell's left edge is not inside it
  DrawPlanet(*g);
  EXPECT_EQ(g->PlanetScreen.HoverBuilding, 0);
}

// What the screen keeps is found before the frame and stepped after it;
// the drawing itself only reads it, whatever the frame shows. (The random
// generator is the frame's own, seeded from the clock before each.)
TEST(PlanetGrid, DrawingChangesNothingTheScreenKeeps) {
  auto g = OnNewTerra();
  g->Planets[1].DefenceStock[0][1] = 3;
  for (int frame = 0; frame < 30; ++frame) DrawPlanet(*g);  // markers flying
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);  // Build
  ASSERT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
  for (int frame = 0; frame < 13; ++frame) {
    const ScreenTable& planet = *FindScreen(kPlanetScreen);
    Point(*g, CellCentreX(6), CellCentreY(6));
    planet.PrepareFrame(*g);
    // The pointer moves on between the preparing and the drawing: the
    // frame still tells of the building it was prepared with.
    Point(*g, 10, 390);
    save::FieldDigest before;
    before.Value(g->PlanetScreen);
    before.Value(g->PlanetScreen.OrbitUnits);
    ClearSurface(g->Screen);
    planet.Draw(*g);
    save::FieldDigest after;
    after.Value(g->PlanetScreen);
    after.Value(g->PlanetScreen.OrbitUnits);
    EXPECT_EQ(before.Hash, after.Hash) << "frame " << frame;
    EXPECT_NE(g->PlanetScreen.HoverBuilding, 0) << "frame " << frame;
    planet.AfterDraw(*g);
  }
}

TEST(PlanetList, RowsOutsideThePanelAreNotDrawn) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  ASSERT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
  // Nine rows: with the list scrolled by 40, row 1 (top 140) is not drawn
  // and row 2 (top 172) is.
  g->PlanetScreen.ListScroll = 40;
  Point(*g, 600, 390);
  DrawPlanet(*g);
  Surface shown = g->Screen;
  g->PlanetScreen.ChoiceList[1] = g->PlanetScreen.ChoiceList[3];  // what row 1 shows makes no difference
  DrawPlanet(*g);
  EXPECT_EQ(shown.Pixels, g->Screen.Pixels);
  g->PlanetScreen.ChoiceList[2] = g->PlanetScreen.ChoiceList[4];  // but what row 2 shows does
  DrawPlanet(*g);
  EXPECT_NE(shown.Pixels, g->Screen.Pixels);
}

}  // namespace
}  // namespace astrel
