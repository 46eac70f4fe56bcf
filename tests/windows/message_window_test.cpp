/*
 * Checks that an open window keeps the pointer from the star map beneath it: a click closes a
 * message without reaching the map, and other window kinds yield no hot area.
 */
#include <gtest/gtest.h>

#include "state/hot_areas.hpp"
#include "input/hit_test.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(MessageWindow, AnyClickBelowTheMenuBarClosesItAndTheMapStaysUntouched) {
  Game g;
  AddPlanets(g, 2);
  g.MapPlanet = 2;
  ShowMessage(g, "No More Fleets Available", "");
  g.WindowScroll = 3;
  Click(g, 20, 300);  // empty map under the window
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.WindowScroll, 3) << "only the window closes";
  EXPECT_EQ(g.MapPlanet, 2) << "the map took no click";
}

TEST(MessageWindow, WindowKindsWithoutHotAreasBlockTheScreen) {
  for (int kind : {2, 3, 7, 12, 40}) {
    Game g;
    AddPlanets(g, 2);
    g.OpenWindow = static_cast<Integer>(kind);
    // Without a window this spot is planet 1 itself, so a 0 shows the window blocking it.
    PointAt(g, PlanetX(g, 1), PlanetY(g, 1));
    EXPECT_EQ(HitTestScreenArea(g), 0) << kind;
  }
}

}  // namespace
}  // namespace astrel
