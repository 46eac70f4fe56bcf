/*
 * Looks for map objects under the pointer first and tries the column's buttons when there are
 * none, so an object wins over a button. A planet goes into slot 0 of HitList and the fleets from
 * slot 1 on, counted by HitCount. HotIndex follows the latest find and keeps its old value when no
 * object is hit.
 */
#include "screens/starmap/starmap_hit_test.hpp"

#include "state/hot_areas.hpp"
#include "rules/fleet_access.hpp"
#include "screens/starmap/starmap_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

int ColumnButtonHit(Game& g, long x, long y) {
  // The step buttons react only while something is selected, since they step that selection.
  if (g.MapPlanet >= 1 || g.MapFleet >= 1) {
    if (MapStepButtonFace(kMapPreviousButton).Contains(x, y)) return kHotMapPrevious;
    if (MapStepButtonFace(kMapNextButton).Contains(x, y)) return kHotMapNext;
  }
  if (IsMapPlanet(g, g.MapPlanet)) {
    const Planet& planet = g.Planets[g.MapPlanet];
    if (planet.Owner[0] == kPlayerRace && planet.Construction[1] >= 1 && kMapConstructionLine.Contains(x, y)) {
      return kHotMapConstruction;
    }
  }
  return kHotNone;
}

}  // namespace

int StarMapHitTest(Game& g, bool deselect) {
  const long x = BufferX(g.MouseX);
  const long y = BufferY(g.MouseY);
  // Emptied before the search, because slot 0 above zero later tells the panels that a planet is
  // in the pile.
  g.StarMapScreen.HitList.fill(0);
  g.StarMapScreen.HitCount = 0;
  int result = kHotNone;

  // Overlapping planets: the highest index wins.
  for (int p = 1; p <= MapPlanetCount(g); ++p) {
    const Planet& planet = g.Planets[p];
    // Both edges are excluded: a planet at PosX 100 is hit for x from 101 to 111.
    if (planet.PosX < x && x < planet.PosX + 12 && planet.PosY < y && y < planet.PosY + 12) {
      g.StarMapScreen.HitList[0] = static_cast<Integer>(p);
      g.HotIndex = static_cast<Integer>(p);
      result = kHotMapPlanet;
    }
  }

  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse) continue;
    // Fleets in orbit share the spot beside their planet.
    const bool hit = fleet.Status != 0
                         ? fleet.PosX < x && x < fleet.PosX + 10 && fleet.PosY < y &&
                               y < fleet.PosY + 5
                         : fleet.PosX + 14 < x && x < fleet.PosX + 24 && fleet.PosY - 6 < y &&
                               y < fleet.PosY - 1;
    if (!hit) continue;
    // The list holds 99 fleets; any further fleets on the spot are left out,
    // so the last fleet found is always the last one listed.
    if (g.StarMapScreen.HitCount >= kHitListSize) break;
    g.StarMapScreen.HitCount = static_cast<Integer>(g.StarMapScreen.HitCount + 1);
    g.StarMapScreen.HitList[g.StarMapScreen.HitCount] = static_cast<Integer>(f);
    g.HotIndex = static_cast<Integer>(f);
    // A first fleet with no planet below gives kHotMapFleet; a planet with one fleet already
    // counts as several.
    result = result == kHotNone ? kHotMapFleet : kHotMapSeveral;
  }
  if (result != kHotNone) return result;

  const int button = ColumnButtonHit(g, x, y);
  if (button != kHotNone) return button;

  if (deselect && x < kEmptyMapRight) {
    g.MapPlanet = 0;
    g.MapFleet = 0;
  }
  return kHotNone;
}

}  // namespace astrel
