// Playing the planet screen with the mouse: cells, lists, the arrows, the
// name box, the colonise button and the sub-type window.
#include <gtest/gtest.h>

#include "screens/planet/planet_choices.hpp"
#include "screens/planet/planet_fixture.hpp"
#include "state/window_state.hpp"
#include "windows/text_entry_window.hpp"
#include "windows/window_table.hpp"

namespace astrel {
namespace {

using namespace testing_planet;

TEST(PlanetFlows, ClickingTheSelectedCellAgainKeepsTheListAndTheChoice) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  Click(*g, 35, 246);  // the second row
  ASSERT_EQ(g->PlanetScreen.ListChoice, 2);
  const std::vector<Integer> list = g->PlanetScreen.ChoiceList;
  ClickCell(*g, 4, 5);
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
  EXPECT_EQ(g->PlanetScreen.ListChoice, 2);
  EXPECT_EQ(g->PlanetScreen.ChoiceList, list);
}

TEST(PlanetFlows, ACellInAListModeShowsTheListItCalls) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  struct Case {
    int Col, Row, Mode;
  } cases[] = {
      {1, 1, kPlanetQueueList},    // not usable: the queue
      {6, 6, kPlanetUpgradeList},  // the capitol
      {7, 7, kPlanetWorkSite},     // the research lab under way
      {4, 6, kPlanetBuildList},    // empty
  };
  for (const Case& c : cases) {
    ClickCell(*g, c.Col, c.Row);
    EXPECT_EQ(g->PlanetScreen.SelectedCell, CellNumber(c.Col, c.Row));
    EXPECT_EQ(g->PlanetScreen.Mode, c.Mode) << c.Col << "," << c.Row;
  }
}

TEST(PlanetFlows, InTheOverviewACellIsOnlySelectedAndAClickElsewhereLetsItGo) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetOverview);
  EXPECT_EQ(g->PlanetScreen.SelectedCell, CellNumber(4, 5));
  Click(*g, 150, 300);
  EXPECT_EQ(g->PlanetScreen.SelectedCell, 0);
  // A press on one cell let go on another before the next tick has looked
  // under the pointer selects nothing.
  OnMouseDown(*g, 1, CellCentreX(4), CellCentreY(5));
  OnMouseMove(*g, CellCentreX(5), CellCentreY(5));
  OnMouseUp(*g, 1, CellCentreX(5), CellCentreY(5));
  EXPECT_EQ(g->PlanetScreen.SelectedCell, 0);
}

TEST(PlanetFlows, PreviousAndNextStepThroughEveryPlanetAndWrap) {
  auto g = OnNewTerra();
  const int count = g->PlanetCount;
  Click(*g, 64, 35);
  EXPECT_EQ(g->CurrentPlanet, count);
  EXPECT_EQ(g->MapPlanet, count);
  EXPECT_EQ(g->CurrentScreen, kPlanetScreen);
  Click(*g, 204, 35);
  EXPECT_EQ(g->CurrentPlanet, 1);
  Click(*g, 204, 35);
  EXPECT_EQ(g->CurrentPlanet, 2);
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetOverview);
}

TEST(PlanetFlows, TheNameBoxStartsTypingThePlanetsName) {
  auto g = OnNewTerra();
  Click(*g, 120, 34);
  EXPECT_EQ(g->OpenWindow, kWindowTextEntry);
  EXPECT_EQ(g->RenameKind, kRenamePlanet);
  EXPECT_EQ(g->InputText, "New Terra");
  Click(*g, 400, 200);  // the grid takes no clicks while a name is typed
  EXPECT_EQ(g->PlanetScreen.SelectedCell, 0);
  EXPECT_EQ(g->OpenWindow, kWindowTextEntry);
}

TEST(PlanetFlows, TheColoniseButtonAsksForTheShownPlanet) {
  auto g = OnNewTerra();
  Click(*g, 204, 35);  // Vesh
  g->Planets[2].Colonisable = true;
  Click(*g, 100, 200);
  EXPECT_EQ(g->ColonyPlanet, 2);
  EXPECT_EQ(g->ColonyShip, 0);
  EXPECT_EQ(g->Planets[2].Owner[0], 0);  // no colony ship lies there
}

// The window's rows are hit in 15-pixel bands from y 140; the last, "Naval",
// from 289 to 303.
TEST(BuildingSubTypeWindow, RowBandsAndTheFilterTheyChoose) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  struct Case {
    int X, Y, Filter;  // -1: no row
  } cases[] = {
      {240, 140, 0}, {240, 154, 0},  {240, 155, 1},  {129, 170, 2},  {353, 288, 9},
      {240, 289, 10}, {240, 303, 10}, {240, 304, -1}, {240, 139, -1}, {128, 200, -1}, {354, 200, -1},
  };
  for (const Case& c : cases) {
    Click(*g, 120, 175);  // the sub-type box
    ASSERT_EQ(g->OpenWindow, kWindowBuildingSubType);
    g->PlanetScreen.SubTypeFilter = -5;
    Click(*g, c.X, c.Y);
    if (c.Filter < 0) {
      EXPECT_EQ(g->OpenWindow, kWindowBuildingSubType) << c.X << "," << c.Y;
      EXPECT_EQ(g->PlanetScreen.SubTypeFilter, -5);
      CloseWindow(*g);
    } else {
      EXPECT_EQ(g->OpenWindow, 0) << c.X << "," << c.Y;
      EXPECT_EQ(g->PlanetScreen.SubTypeFilter, c.Filter) << c.X << "," << c.Y;
    }
  }
}

TEST(BuildingSubTypeWindow, NavalLeavesTheNavalBuildingsOnly) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  Click(*g, 120, 175);
  Click(*g, 240, 295);
  ASSERT_EQ(g->PlanetScreen.SubTypeFilter, 10);
  ASSERT_EQ(g->PlanetScreen.ChoiceList.size(), 2u);
  EXPECT_EQ(g->PlanetScreen.ChoiceList[0], 1);
  EXPECT_EQ(g->PlanetScreen.ChoiceList[1], 14);  // the defence platform
  EXPECT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
}

}  // namespace
}  // namespace astrel
