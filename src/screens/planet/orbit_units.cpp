/*
 * Keeps a fixed pool of defence markers in step with the planet's stock and moves them round the
 * planet. StepOrbitUnits compares stock with markers at intervals, has AddOrbitUnits start the
 * missing ones at their buildings, then moves those in use. DrawOrbitUnits only reads the pool, so
 * drawing does not change positions. Drawing and stepping both take the stock of the view chosen
 * by ViewIndex.
 */
#include "screens/planet/orbit_units.hpp"

#include "basic/numbers.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/planet_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

constexpr int kInfantryDefence = 1;
constexpr int kUnitSprite = 16;

int FreeOrbitUnit(const Game& g) {
  // The search begins at 1 because 0 is the answer for a full pool.
  for (std::size_t i = 1; i < g.PlanetScreen.OrbitUnits.size(); ++i) {
    if (!g.PlanetScreen.OrbitUnits[i].InUse) return static_cast<int>(i);
  }
  return 0;
}

int CountUnits(const Game& g, int k) {
  int n = 0;
  for (const OrbitUnit& unit : g.PlanetScreen.OrbitUnits) {
    if (unit.InUse && unit.SubType == k) ++n;
  }
  return n;
}

}  // namespace

void AddOrbitUnits(Game& g, int k, int count) {
  // Each matching building sends out one marker per call: with three missing and one building, one
  // starts now and the others wait for later top-ups.
  for (int b = 1; b <= kMaxBuildingSlots && count > 0; ++b) {
    if (!SlotOnPlanet(g, b, g.CurrentPlanet)) continue;
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    // The defence type and sub-type are read from the shared building row, which this call
    // replaces for each slot.
    LoadBuilding(g, slot.BuildingId);
    if (g.BuildingRow.DefType != 1 || g.BuildingRow.DefSubType != k) continue;
    const int free = FreeOrbitUnit(g);
    if (free == 0) return;
    OrbitUnit& unit = g.PlanetScreen.OrbitUnits[static_cast<std::size_t>(free)];
    unit.InUse = true;
    unit.Sprite = kUnitSprite;
    unit.X = WrapInteger(kCell * slot.GridX + 254);
    unit.Y = WrapInteger(kCell * slot.GridY - 12);
    unit.SubType = static_cast<Integer>(k);
    // MoveOrbitUnit has a case for each direction from 0 to 8; a marker that starts with 0 spends
    // its first step turning to 1.
    unit.Direction = CInt(Rnd(g) * 8.0);
    --count;
  }
}

void MoveOrbitUnit(OrbitUnit& u, int s) {
  // Each step of planet size pushes all four borders outwards by kOrbitSizeStep.
  const int left = kOrbitLeft - kOrbitSizeStep * s, right = kOrbitRight + kOrbitSizeStep * s;
  const int top = kOrbitTop - kOrbitSizeStep * s, bottom = kOrbitBottom + kOrbitSizeStep * s;
  // Directions 1, 3, 2, 4 run right, up, left, down, and 5, 8, 6, 7 run right, down, left, up, so
  // the two groups circle in opposite senses. A turn comes one pixel past the border: with right =
  // 100, a marker turns when X reaches 101. A new marker flies straight from its building until it
  // crosses a border, then stays on the loop.
  switch (u.Direction) {
    case 0: u.Direction = 1; break;
    case 1: ++u.X; if (u.X > right) u.Direction = 3; break;
    case 3: --u.Y; if (u.Y < top) u.Direction = 2; break;
    case 2: --u.X; if (u.X < left) u.Direction = 4; break;
    case 4: ++u.Y; if (u.Y > bottom) u.Direction = 1; break;
    case 5: ++u.X; if (u.X > right) u.Direction = 8; break;
    case 8: ++u.Y; if (u.Y > bottom) u.Direction = 6; break;
    case 6: --u.X; if (u.X < left) u.Direction = 7; break;
    case 7: --u.Y; if (u.Y < top) u.Direction = 5; break;
    default: break;
  }
}

void DrawOrbitUnits(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  const Planet& planet = g.Planets[g.CurrentPlanet];
  const int v = g.PlanetScreen.ViewIndex == 0 ? 0 : 1;
  if (planet.DefenceStock[v][kInfantryDefence] <= 0) return;
  // The markers share a sprite that fills a corner of its square: only
  // that corner is drawn.
  int inkSprite = -1;
  astrel::Rect ink;
  for (const OrbitUnit& unit : g.PlanetScreen.OrbitUnits) {
    if (!unit.InUse || unit.SubType != kInfantryDefence) continue;
    const int column = 16 * unit.Sprite;
    // The drawn corner is worked out again only when the sprite changes, so markers that share one
    // need a single search per frame.
    if (unit.Sprite != inkSprite) {
      inkSprite = unit.Sprite;
      ink = MaskedInk(g.Icon16, 16, 16, column, 16, column, 0);
    }
    // The corner's offset is added to target, picture and mask alike, which keeps them aligned.
    BlitMasked(g.Screen, unit.X + ink.X, unit.Y + ink.Y, ink.W, ink.H, g.Icon16, column + ink.X, 16 + ink.Y,
               column + ink.X, ink.Y);
  }
}

void StepOrbitUnits(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  const Planet& planet = g.Planets[g.CurrentPlanet];
  const int v = g.PlanetScreen.ViewIndex == 0 ? 0 : 1;
  g.PlanetScreen.OrbitTimer = WrapInteger(g.PlanetScreen.OrbitTimer + 1);
  if (g.PlanetScreen.OrbitTimer >= kOrbitTopUpTicks) {
    g.PlanetScreen.OrbitTimer = 0;
    for (int k = 1; k <= kDefenceSubTypes; ++k) {
      // A stock of 5 with 3 markers asks for 2 more; a surplus gives a negative number and is left
      // alone.
      const int missing = planet.DefenceStock[v][k] - CountUnits(g, k);
      if (missing > 0) AddOrbitUnits(g, k, missing);
    }
  }
  for (OrbitUnit& unit : g.PlanetScreen.OrbitUnits) {
    if (unit.InUse) MoveOrbitUnit(unit, planet.Size[v]);
  }
}

// Markers in use settle the answer before the planet is looked at. Otherwise stock of any sub-type
// counts, although DrawOrbitUnits shows only sub-type 1.
bool PlanetShowsMarkers(const Game& g) {
  for (const OrbitUnit& unit : g.PlanetScreen.OrbitUnits)
    if (unit.InUse) return true;
  if (g.CurrentPlanet < 1 || static_cast<std::size_t>(g.CurrentPlanet) >= g.Planets.size()) return false;
  const auto& stock = g.Planets[static_cast<std::size_t>(g.CurrentPlanet)].DefenceStock[g.PlanetScreen.ViewIndex == 0 ? 0 : 1];
  for (int k = 1; k <= kDefenceSubTypes; ++k)
    if (stock[static_cast<std::size_t>(k)] > 0) return true;  // markers are due
  return false;
}

}  // namespace astrel
