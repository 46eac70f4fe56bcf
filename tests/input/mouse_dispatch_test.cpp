/*
 * Checks how a pointer place becomes a hot area and how a held or released button acts on it. The
 * tests put the pointer and button into a Game directly, with no replay, and then call the hit
 * tests or the handlers. HotIndex and PressedArea carry the result from one call to the next, so
 * the order of press, held tick and release matters.
 */
#include "input/mouse_dispatch.hpp"

#include <gtest/gtest.h>

#include "input/hit_test.hpp"
#include "state/hot_areas.hpp"
#include "input/menu_bar.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(MenuBar, ButtonsAcrossTheBar) {
  struct Case {
    int x, y, id;
  };
  // The pairs sit on both sides of an edge: 65 is still button 1 and 66 is already button 2. Row
  // 17 belongs to the bar and row 18 does not.
  const Case cases[] = {{0, 0, 1},    {65, 17, 1},  {66, 5, 2},   {131, 5, 2},  {132, 5, 3},
                        {263, 5, 4},  {264, 5, 5},  {395, 5, 6},  {396, 5, 7},  {461, 5, 7},
                        {462, 5, 8},  {527, 5, 8},  {528, 5, 0},  {573, 5, 0},  {574, 5, 10},
                        {639, 5, 10}, {30, 18, 0},  {600, 18, 0}};
  for (const Case& c : cases) {
    Game g;
    g.MouseX = c.x;
    g.MouseY = c.y;
    EXPECT_EQ(MenuBarHitTest(g), c.id) << c.x << "," << c.y;
  }
}

TEST(MouseDispatch, TheMenuBarComesBeforeAnOpenWindow) {
  Game g;
  AddPlanets(g, 1);
  ShowMessage(g, "a", "b");
  g.MouseX = 100;
  g.MouseY = 5;
  EXPECT_EQ(FindHotArea(g), kHotPlanetButton);
  g.MouseY = 200;
  EXPECT_EQ(FindHotArea(g), kHotMessage);
}

TEST(MouseDispatch, ScreensWithoutHotAreasAnswerNothing) {
  Game g;
  AddPlanets(g, 1);
  PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
  // The pointer stays on the planet throughout, so the screen number alone decides the answer.
  g.CurrentScreen = 7;
  EXPECT_EQ(HitTestScreenArea(g), 0);
  g.CurrentScreen = 1;
  EXPECT_EQ(HitTestScreenArea(g), kHotMapPlanet);
}

TEST(MouseDispatch, HeldButtonTracksThePointerAndKeepsThePress) {
  Game g;
  AddPlanets(g, 3);
  Press(g, PlanetX(g, 1), PlanetY(g, 1));
  PointAt(g, PlanetX(g, 2), PlanetY(g, 2));
  // This call stands for a tick with the button down: HotIndex follows the pointer from planet 1
  // to planet 2, while PressedArea keeps the kind of area pressed.
  HandleHeldButton(g);
  EXPECT_EQ(g.PressedArea, kHotMapPlanet);
  EXPECT_EQ(g.HotIndex, 2);
  // The tick saw planet 2 under the pointer, so the release there counts.
  Release(g, PlanetX(g, 2), PlanetY(g, 2));
  EXPECT_EQ(g.MapPlanet, 2);
}

TEST(MouseDispatch, HeldButtonDoesNothingWithoutAButton) {
  Game g;
  AddPlanets(g, 2);
  g.MapPlanet = 1;
  PointAt(g, 20, 300);
  // With no button down the call must return early, or it would clear the selection as the second
  // call does.
  g.MouseButton = 0;
  HandleHeldButton(g);
  EXPECT_EQ(g.MapPlanet, 1);
  g.MouseButton = 1;
  HandleHeldButton(g);  // held on empty map: the selection goes
  EXPECT_EQ(g.MapPlanet, 0);
}

TEST(MouseDispatch, ReleaseEndsAnyDrag) {
  Game g;
  AddPlanets(g, 1);
  // A drag of ships, the one the fleet screen begins; its release there ends it.
  g.CurrentScreen = kFleetScreen;
  g.FleetScreen.DragRow = 3;
  g.FleetScreen.DragIcon = 2;
  g.FleetScreen.DragLabel = "3 Ships";
  Click(g, 20, 300);
  EXPECT_EQ(g.FleetScreen.DragRow, 0);
  EXPECT_EQ(g.FleetScreen.DragIcon, 0);
  EXPECT_EQ(g.FleetScreen.DragLabel, "");
  EXPECT_EQ(g.PressedArea, 0);
}

}  // namespace
}  // namespace astrel
