// The information column right of the divider: the year, then what is under
// the pointer, else what is selected, else the treasury.
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/hot_areas.hpp"
#include "screens/label_lines.hpp"
#include "screens/starmap/distance_panel.hpp"
#include "screens/starmap/fleet_details.hpp"
#include "screens/starmap/money_panel.hpp"
#include "screens/starmap/planet_panel.hpp"
#include "screens/starmap/starmap_hit_test.hpp"
#include "screens/starmap/starmap_screen.hpp"
#include "screens/starmap/starmap_layout.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// Tells DrawStarMapPanels what the object panel drew: Selection brings the step buttons, Nothing
// the treasury.
enum class Shown { Nothing, Selection, Hover };

// What lies under the pointer this frame; kept while a window is open.
void FindHoveredObject(Game& g) {
  // Returning before the hit test also leaves HitList, HitCount and HotIndex as they were, since
  // StarMapHitTest writes to them.
  if (g.OpenWindow != 0) return;
  // Passing false matters: with true, merely moving over empty map would clear the selection.
  const int id = StarMapHitTest(g, false);
  g.LastMapPlanet = 0;
  g.LastMapFleet = 0;
  if (id == kHotMapPlanet) {
    g.LastMapPlanet = g.HotIndex;
  } else if (id == kHotMapFleet) {
    g.LastMapFleet = g.HotIndex;
  } else if (id == kHotMapSeveral) {
    // A pile shows its planet if it has one, else the first fleet listed, although HotIndex points
    // at the last.
    if (g.StarMapScreen.HitList[0] > 0) {
      g.LastMapPlanet = g.StarMapScreen.HitList[0];
    } else {
      g.LastMapFleet = g.StarMapScreen.HitList[1];
    }
  }
}

// Hovered objects come before selected ones, and a planet before a fleet, so at most one panel is
// drawn.
Shown DrawObjectPanel(Game& g) {
  if (g.LastMapPlanet > 0) {
    DrawPlanetPanel(g, g.LastMapPlanet);
    return Shown::Hover;
  }
  if (g.LastMapFleet > 0) {
    DrawFleetDetails(g, g.LastMapFleet, 493, 620, true, 50);
    return Shown::Hover;
  }
  if (g.MapPlanet >= 1) {
    DrawPlanetPanel(g, g.MapPlanet);
    return Shown::Selection;
  }
  if (g.MapFleet >= 1) {
    DrawFleetDetails(g, g.MapFleet, 493, 620, true, 50);
    return Shown::Selection;
  }
  return Shown::Nothing;
}

void DrawStepButtons(Game& g) {
  // The pressed picture of a button lies 16 pixels below the normal one in Icon16.
  const int previousRow = g.PressedArea == kHotMapPrevious ? 16 : 0;
  const int nextRow = g.PressedArea == kHotMapNext ? 16 : 0;
  const Rect& previous = kMapPreviousButton;
  const Rect& next = kMapNextButton;
  Blit(g.Screen, previous.X, previous.Y, previous.W, previous.H, g.Icon16, 112, previousRow, BlitMode::Copy);
  Blit(g.Screen, next.X, next.Y, next.W, next.H, g.Icon16, 128, nextRow, BlitMode::Copy);
}

}  // namespace

void DrawStarMapPanels(Game& g) {
  // Must run first, because DrawObjectPanel chooses by the two fields it sets.
  FindHoveredObject(g);
  SetForeColor(g.Screen, 15);
  SetBold(g.Screen, false);
  PrintCentred(g, g.Screen, "Current Year " + Str(g.Turn + 2100), 555, 10);

  const Shown shown = DrawObjectPanel(g);
  DrawDistancePanel(g);
  // A hovered object hides the buttons, but a pointer resting on a button hits no map object, so
  // they stay visible while in use.
  if (shown == Shown::Selection) DrawStepButtons(g);
  if (shown == Shown::Nothing) DrawMoneyPanel(g);
}

}  // namespace astrel
