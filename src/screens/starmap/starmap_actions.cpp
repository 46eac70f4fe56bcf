/*
 * Carries out clicks and step buttons on the map selection, which lives in g.MapPlanet and
 * g.MapFleet. A click that selects an object zeroes the other field. While a fleet is selected, a
 * click on a planet or a pile becomes an order for that fleet instead.
 */
#include "screens/starmap/starmap_actions.hpp"

#include "state/hot_areas.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/fleet_access.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"
#include "state/undo_steps.hpp"

namespace astrel {

namespace {

void ClearMapSelection(Game& g) {
  g.MapPlanet = 0;
  g.MapFleet = 0;
}

}  // namespace

void OrderSelectedFleet(Game& g) {
  if (!IsFleetSlot(g.MapFleet)) return;
  // Comes before SendFleetOrder, while the game still holds the state from before the order.
  ChangeComing(g, "Fleet order");
  // The target is the hovered planet, not HotIndex, because in a pile HotIndex holds a fleet.
  SendFleetOrder(g, g.MapFleet, g.LastMapPlanet, g.OpenWindow < 1);
}

void ReleaseOnMapObject(Game& g, int id, int earlierHotIndex) {
  if (g.HotIndex != earlierHotIndex) {
    ClearMapSelection(g);
    return;
  }
  const bool fleetSelected = g.MapFleet >= 1;
  switch (id) {
    case kHotMapPlanet:
      if (fleetSelected) {
        OrderSelectedFleet(g);
      } else {
        g.MapPlanet = g.HotIndex;
        g.MapFleet = 0;
      }
      break;
    case kHotMapFleet:
      g.MapFleet = g.HotIndex;
      g.MapPlanet = 0;
      break;
    case kHotMapSeveral:
      if (fleetSelected) {
        OrderSelectedFleet(g);
      } else {
        // Fleets are searched after planets, so HotIndex is a fleet here even when a planet lies
        // in the pile.
        g.MapFleet = g.HotIndex;
        g.MapPlanet = 0;
        OpenWindow(g, kWindowPick);
      }
      break;
    default:
      break;
  }
}

void CycleMapSelection(Game& g, int step) {
  if (g.MapPlanet > 0) {
    const int count = MapPlanetCount(g);
    int p = g.MapPlanet;
    // At most one round: back on the start when no other planet qualifies.
    for (int tries = 0; tries < count; ++tries) {
      p += step;
      // Wraps at both ends: with 5 planets, +1 from 5 gives 6 and becomes 1, and -1 from 1 gives 0
      // and becomes 5.
      if (p < 1) p = count;
      if (p > count) p = 1;
      if (g.Planets[p].LastSurvey[1] != 0) {
        g.MapPlanet = static_cast<Integer>(p);
        break;
      }
    }
  }
  if (g.MapFleet >= 1) {
    int f = g.MapFleet;
    for (int tries = 0; tries < kMaxFleets; ++tries) {
      f += step;
      if (f < 1) f = kMaxFleets;
      if (f > kMaxFleets) f = 1;
      if (g.Fleets[f].InUse) {
        g.MapFleet = static_cast<Integer>(f);
        break;
      }
    }
  }
}

}  // namespace astrel
