/*
 * Runs the actions behind the hot areas by passing an area's id straight to RunReleaseAction or
 * RunHeldAction, so no pointer place or hit test is involved. What hit testing would have left
 * behind, such as HotIndex, HotDesign or the old button, is set by hand before the call. The
 * results are read from the fields of the Game.
 */
#include "input/click_actions.hpp"

#include <gtest/gtest.h>

#include "state/hot_areas.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(ScreenClickActions, ButtonsThatOpenAWindowStartItAtItsTop) {
  struct Case {
    int id, window, screen;
  };
  const Case cases[] = {{kHotComponentSubTypeButton, kWindowComponentSubType, kDesignScreen},
                        {kHotShipSizeButton, kWindowShipSize, kDesignScreen},
                        {kHotBuildingSubTypeButton, kWindowBuildingSubType, kPlanetScreen}};
  for (const Case& c : cases) {
    Game g;
    g.CurrentScreen = static_cast<Integer>(c.screen);
    // A scroll left over from another window; WindowScroll is shared, so without the reset the new
    // list would open four rows down.
    g.WindowScroll = 4;
    RunReleaseAction(g, c.id, g.HotIndex);
    EXPECT_EQ(g.OpenWindow, c.window) << c.id;
    EXPECT_EQ(g.WindowScroll, 0) << c.id;
  }
}

TEST(ScreenClickActions, FleetListRowsShowTheirPlanetOrFleetFromTheFirstRow) {
  Game g;
  g.CurrentScreen = kFleetScreen;
  g.LastMapPlanet = 7;
  g.LastMapFleet = 12;
  g.FleetScreen.ShipRow = 5;
  RunReleaseAction(g, kHotFleetListPlanet, g.HotIndex);
  // MapFleet holds both kinds of choice by sign: -7 is planet 7 and 12 is fleet 12. ShipRow goes
  // back to 1 because the old row belonged to another list of ships.
  EXPECT_EQ(g.MapFleet, -7);
  EXPECT_EQ(g.FleetScreen.ShipRow, 1);
  g.FleetScreen.ShipRow = 5;
  RunReleaseAction(g, kHotFleetListFleet, g.HotIndex);
  EXPECT_EQ(g.MapFleet, 12);
  EXPECT_EQ(g.FleetScreen.ShipRow, 1);
}

TEST(ScreenClickActions, TheLockBoxTogglesItsFieldOnly) {
  Game g;
  g.CurrentScreen = kResearchScreen;
  g.HotIndex = 3;
  RunReleaseAction(g, kHotResearchLock, 3);
  EXPECT_TRUE(g.Races[1].ResearchLocked[3]);
  EXPECT_FALSE(g.Races[1].ResearchLocked[2]);
  RunReleaseAction(g, kHotResearchLock, 3);
  EXPECT_FALSE(g.Races[1].ResearchLocked[3]);
  g.HotIndex = 9;  // no such field
  // Nothing is expected after this call; it only has to return when the index is out of range.
  RunReleaseAction(g, kHotResearchLock, 9);
}

// The release adds a step of its own to those made while held: two held steps down give 2 and the
// release 3, then one held step up gives 2 and its release 1. Both mouse buttons must do the same.
TEST(ScreenClickActions, BuildListArrowsStepByOneWhileHeldAndOnceMoreOnRelease) {
  for (int button : {1, 2}) {
    Game g;
    g.CurrentScreen = kPlanetScreen;
    g.MouseButton = static_cast<Integer>(button);
    RunHeldAction(g, kHotChoiceScrollDown);
    RunHeldAction(g, kHotChoiceScrollDown);
    EXPECT_EQ(g.PlanetScreen.ListScroll, 2) << button;
    g.MouseButton = 0;
    RunReleaseAction(g, kHotChoiceScrollDown, g.HotIndex);
    EXPECT_EQ(g.PlanetScreen.ListScroll, 3);
    g.MouseButton = static_cast<Integer>(button);
    RunHeldAction(g, kHotChoiceScrollUp);
    g.MouseButton = 0;
    RunReleaseAction(g, kHotChoiceScrollUp, g.HotIndex);
    EXPECT_EQ(g.PlanetScreen.ListScroll, 1);
  }
}

TEST(ScreenClickActions, ChoosingAListRowAndLeavingTheList) {
  Game g;
  g.CurrentScreen = kPlanetScreen;
  g.HotIndex = 4;
  RunReleaseAction(g, kHotChoiceRow, 4);
  EXPECT_EQ(g.PlanetScreen.ListChoice, 4);
  g.PlanetScreen.Mode = 3;
  RunReleaseAction(g, kHotClearChoices, 4);
  EXPECT_EQ(g.PlanetScreen.Mode, 0);
}

TEST(ScreenClickActions, DesignRowOpensTheOptionsOnlyForTheRightButton) {
  for (int button : {1, 2}) {
    Game g;
    g.CurrentScreen = kDesignScreen;
    g.DesignScreen.HotDesign = 2;
    g.SelectedDesign = 1;
    g.DesignScreen.MessageScroll = 26;
    // The action takes the button from MouseOldButton, the one that was down before the release.
    g.MouseOldButton = static_cast<Integer>(button);
    RunReleaseAction(g, kHotDesignRow, g.HotIndex);
    EXPECT_EQ(g.SelectedDesign, 2);
    EXPECT_EQ(g.DesignScreen.MessageScroll, 0);
    EXPECT_EQ(g.OpenWindow, button == 2 ? kWindowDesignOptions : 0);
  }
  Game other;
  other.CurrentScreen = kDesignScreen;
  other.DesignScreen.Mode = 1;  // another tab: the rows do nothing
  other.DesignScreen.HotDesign = 2;
  RunReleaseAction(other, kHotDesignRow, other.HotIndex);
  EXPECT_EQ(other.SelectedDesign, 0);
}

TEST(ScreenClickActions, TheSubTypeRowSetsTheFilterAndCloses) {
  Game g;
  g.OpenWindow = kWindowComponentSubType;
  g.WindowScroll = 2;
  g.HotIndex = 5;
  RunReleaseAction(g, kHotSubTypeRow, 5);
  // The filter is 5 and not 7: the row index is taken as it is, without adding the scroll of 2.
  EXPECT_EQ(g.DesignScreen.ComponentFilter, 5);
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.WindowScroll, 0);
}

// No planet or fleet is set up, so this choice must close the window without needing one.
TEST(ScreenClickActions, OrbitPlanetOnlyClosesTheColoniseWindow) {
  Game g;
  g.OpenWindow = kWindowColonise;
  g.HotIndex = 2;
  RunReleaseAction(g, kHotColoniseChoice, 2);
  EXPECT_EQ(g.OpenWindow, 0);
}

}  // namespace
}  // namespace astrel
