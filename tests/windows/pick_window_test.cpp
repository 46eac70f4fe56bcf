/*
 * Drives the window that lets the player choose among objects sharing one spot on the map. A click
 * on the orbit spot fills the hit list and opens it; from then on the hit test both names the area
 * under the pointer and selects the object of the row there. Releasing the button closes the
 * window with that selection, or with none off the rows, while the scroll arrow keeps it open.
 */
#include "windows/pick_window.hpp"

#include <gtest/gtest.h>

#include "input/window_layer.hpp"
#include "state/hot_areas.hpp"
#include "screens/starmap/starmap_fixture.hpp"
#include "windows/list_layout.hpp"
#include "windows/window_table.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_map;

// Planet 1 with `fleets` fleets (slots 1..fleets) on its orbit spot, and the
// pick window opened by a click there.
void OpenOver(Game& g, int fleets, bool withPlanet) {
  AddPlanets(g, 1);
  for (int f = 1; f <= fleets; ++f) OrbitFleet(g, f, 1);
  Click(g, OrbitX(g, 1), OrbitY(g, 1));
  // Set after the click that opened the window. Element 0 of the list is the planet's place, so
  // without this the entries are fleets only.
  if (withPlanet) g.HitList[0] = 1;  // as when the spot lay over the planet
  ASSERT_EQ(g.OpenWindow, kWindowPick);
}

// The pointer over drawn row k of the window, in canvas pixels.
void PointAtRow(Game& g, int k) {
  const int h = ListRowHeight(g);
  g.MouseX = 240;
  // Rows start one row height below 124, and h / 2 aims at the middle. With h = 15, row 0 gives
  // 124 + 15 + 0 + 7 = 146 and row 2 gives 176.
  g.MouseY = 124 + h + k * h + h / 2;
}

TEST(PickWindow, TitlesAndEntryOrderPlanetFirst) {
  Game g;
  OpenOver(g, 2, true);
  EXPECT_EQ(PickTitle(g), "Select Fleet or Planet");
  const auto entries = PickEntries(g);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].IsPlanet);
  EXPECT_EQ(entries[0].Index, 1);
  EXPECT_FALSE(entries[1].IsPlanet);
  EXPECT_EQ(entries[1].Index, 1);
  EXPECT_EQ(entries[2].Index, 2);

  Game fleetsOnly;
  OpenOver(fleetsOnly, 2, false);
  EXPECT_EQ(PickTitle(fleetsOnly), "Select Which Fleet");
  EXPECT_EQ(PickEntries(fleetsOnly).size(), 2u);
}

TEST(PickWindow, ReleaseOnARowChoosesItsObjectAndCloses) {
  Game g;
  OpenOver(g, 3, true);
  PointAtRow(g, 0);
  g.MouseButton = 1;
  HandleMouseDown(g);
  EXPECT_EQ(g.PressedArea, kHotPickRow);
  // The row under the pointer at release counts, not the pressed one. Row 0 is the planet and row
  // 1 fleet 1, so row 2 is fleet 2.
  PointAtRow(g, 2);  // the second fleet
  g.MouseButton = 0;
  HandleMouseUp(g);
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.MapFleet, 2);
  EXPECT_EQ(g.MapPlanet, 0);
}

TEST(PickWindow, ThePlanetRowSelectsThePlanet) {
  Game g;
  OpenOver(g, 2, true);
  PointAtRow(g, 0);
  // The hit test alone changes the selection; no button is pressed here. Choosing the planet also
  // clears both fleet numbers.
  EXPECT_EQ(PickWindowHitTest(g), kHotPickRow);
  EXPECT_EQ(g.MapPlanet, 1);
  EXPECT_EQ(g.LastMapPlanet, 1);
  EXPECT_EQ(g.MapFleet, 0);
  EXPECT_EQ(g.LastMapFleet, 0);
}

TEST(PickWindow, ReleaseOffTheRowsClearsTheSelectionAndCloses) {
  Game g;
  OpenOver(g, 2, false);
  g.MouseX = 40;
  g.MouseY = 300;
  g.MouseButton = 1;
  HandleMouseDown(g);
  g.MouseButton = 0;
  HandleMouseUp(g);
  EXPECT_EQ(g.OpenWindow, 0);
  EXPECT_EQ(g.MapFleet, 0);
  EXPECT_EQ(g.MapPlanet, 0);
}

TEST(PickWindow, TwelveFleetsScrollOneRowAtATime) {
  Game g;
  OpenOver(g, 12, false);
  g.MouseX = 360;
  g.MouseY = 125;
  EXPECT_EQ(PickWindowHitTest(g), 0) << "no up arrow at the top";
  g.MouseY = 285;
  EXPECT_EQ(PickWindowHitTest(g), kHotPickScrollDown);
  g.MouseButton = 1;
  HandleMouseDown(g);
  g.MouseButton = 0;
  HandleMouseUp(g);
  EXPECT_EQ(g.WindowScroll, 1);
  EXPECT_EQ(g.OpenWindow, kWindowPick);
  // With WindowScroll 1, drawn row 0 shows the entry at index 1, which is fleet 2.
  PointAtRow(g, 0);
  PickWindowHitTest(g);
  EXPECT_EQ(g.MapFleet, 2) << "the first fleet has scrolled away";
  g.MouseX = 360;
  g.MouseY = 285;
  EXPECT_EQ(PickWindowHitTest(g), kHotPickScrollDown) << "eleven entries still follow";
  // The up arrow appears now that the list is scrolled; 134 is its last pixel line, as 135 already
  // misses.
  g.MouseY = 134;
  EXPECT_EQ(PickWindowHitTest(g), kHotPickScrollUp);
  g.MouseY = 135;
  EXPECT_EQ(PickWindowHitTest(g), 0);
}

TEST(PickWindow, HoveringARowSelectsItsObjectAsTheWindowIsDrawn) {
  Game g;
  OpenOver(g, 3, true);
  PointAtRow(g, 3);
  DrawWindowLayer(g);
  EXPECT_EQ(g.MapFleet, 3);
  EXPECT_EQ(g.LastMapFleet, 3);
  EXPECT_EQ(g.MapPlanet, 0);
}

TEST(PickWindow, RowsBelowTheLastEntryAreNotRows) {
  Game g;
  OpenOver(g, 2, false);
  // Two fleets fill rows 0 and 1, so row 2 is the first empty one. It still answers as a row, but
  // selects nothing.
  PointAtRow(g, 2);
  EXPECT_EQ(PickWindowHitTest(g), kHotPickRow);
  EXPECT_EQ(g.MapFleet, 0);
}

}  // namespace
}  // namespace astrel
