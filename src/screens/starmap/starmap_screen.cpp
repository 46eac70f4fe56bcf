/*
 * Connects the star map to the screen table. Entering it carries over the planet or fleet the
 * player was looking at, drawing paints the map before the column, and a release is passed on by
 * the hot area's id. The selection itself stays in Game, so it outlasts a visit to another screen.
 */
#include "screens/starmap/starmap_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "screens/starmap/starmap_actions.hpp"
#include "screens/starmap/starmap_hit_test.hpp"
#include "screens/starmap/starmap_hover.hpp"
#include "screens/starmap/starmap_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void EnterStarMap(Game& g) {
  // Read before EnterScreen switches to the star map, because the selection depends on the screen
  // being left.
  const int leaving = g.CurrentScreen;
  LoadBackground(g, g.Screen, "Astrel.bmp");
  if (leaving == kPlanetScreen) g.MapPlanet = g.CurrentPlanet;
  if (leaving == kFleetScreen) g.MapFleet = g.FleetScreenStart;
  if (g.MapFleet < 0) {
    // The fleet screen was showing the ships lying at a planet.
    g.MapPlanet = WrapInteger(-g.MapFleet);
    g.MapFleet = 0;
  }
  EnterScreen(g, kStarMapScreen);
  CloseWindow(g);
}

void DrawStarMap(Game& g) {
  DrawStarMapView(g);
  DrawStarMapPanels(g);
}

// Clears the selection over empty map, so it suits presses, not the hover test of each frame.
int HitTestStarMap(Game& g) { return StarMapHitTest(g, true); }

bool ReleaseOnStarMap(Game& g, int id, int earlierHotIndex) {
  switch (id) {
    case kHotMapPlanet:
    case kHotMapFleet:
    case kHotMapSeveral: ReleaseOnMapObject(g, id, earlierHotIndex); return true;
    case kHotMapPrevious: CycleMapSelection(g, -1); return true;
    case kHotMapNext: CycleMapSelection(g, +1); return true;
    case kHotMapConstruction: ShowPlanetScreen(g); return true;
    default: return false;
  }
}

}  // namespace

// The step buttons of the information column, on their faces' middles.
constexpr Rect kPreviousFace = MapStepButtonFace(kMapPreviousButton).OnCanvas();
constexpr Rect kNextFace = MapStepButtonFace(kMapNextButton).OnCanvas();
// Derived from the layout's rectangles, so moving a button there moves its arrow as well.
constexpr StepArrows kStarMapSteps = {kHotMapPrevious, kPreviousFace.X + kPreviousFace.W / 2,
                                      kPreviousFace.Y + kPreviousFace.H / 2, kHotMapNext,
                                      kNextFace.X + kNextFace.W / 2, kNextFace.Y + kNextFace.H / 2};

// The initialisers must keep the order in which ScreenTable declares its fields.
const ScreenTable kStarMapScreenTable = {
    .Enter = EnterStarMap,
    .Draw = DrawStarMap,
    .HitTest = HitTestStarMap,
    .Release = ReleaseOnStarMap,
    .Steps = &kStarMapSteps,
    .HoverText = StarMapHoverText,
};

}  // namespace astrel
