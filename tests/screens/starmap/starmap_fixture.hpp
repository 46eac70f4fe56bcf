#pragma once
// A bare star map without the data set: planets placed by hand, fleets
// placed by hand, and the pointer moved in map pixels.
#include <string>

#include "screens/screen.hpp"
#include "input/mouse_dispatch.hpp"
#include "state/game.hpp"
#include "support/pointer.hpp"

namespace astrel::testing_map {

// Planets 1..count at (100 + 40·i, 50), surveyed by nobody.
inline void AddPlanets(Game& g, int count) {
  g.Planets.assign(static_cast<std::size_t>(count) + 1, Planet{});
  g.PlanetCount = static_cast<Integer>(count);
  for (int p = 1; p <= count; ++p) {
    g.Planets[p].PosX = static_cast<Integer>(60 + 40 * p);
    g.Planets[p].PosY = 50;
    g.Planets[p].Name = "Planet " + std::to_string(p);
  }
  g.CurrentScreen = kStarMapScreen;
}

// Fleet f in orbit of planet p, seen by the player, one ship of speed 1.
inline void OrbitFleet(Game& g, int f, int p, int maxDist = 10) {
  Fleet& fleet = g.Fleets[f];
  fleet.InUse = true;
  fleet.Owner = 1;
  fleet.Status = 0;
  fleet.Position = static_cast<Integer>(p);
  fleet.PosX = g.Planets[p].PosX;
  fleet.PosY = g.Planets[p].PosY;
  fleet.SeenTurn[1] = 1;
  fleet.NumShips = 1;
  fleet.MaxSpeed = 1;
  fleet.MaxDist = static_cast<Integer>(maxDist);
  fleet.Name = "Fleet " + std::to_string(f);
}

// The map's points are back-buffer pixels; the pointer arrives on the canvas.
inline long CanvasX(int mapX) { return mapX + 8; }
inline long CanvasY(int mapY) { return mapY + 18; }

// The pointer at map point (x, y).
inline void PointAt(Game& g, int x, int y) { testing::PointAt(g, CanvasX(x), CanvasY(y)); }

// Centre of planet p and of the orbit spot beside it, in map pixels.
inline int PlanetX(const Game& g, int p) { return g.Planets[p].PosX + 6; }
inline int PlanetY(const Game& g, int p) { return g.Planets[p].PosY + 6; }
inline int OrbitX(const Game& g, int p) { return g.Planets[p].PosX + 19; }
inline int OrbitY(const Game& g, int p) { return g.Planets[p].PosY - 3; }

inline void Press(Game& g, int x, int y) { testing::Press(g, CanvasX(x), CanvasY(y)); }
inline void Release(Game& g, int x, int y) { testing::Release(g, CanvasX(x), CanvasY(y)); }
inline void Click(Game& g, int x, int y) { testing::Click(g, CanvasX(x), CanvasY(y)); }

}  // namespace astrel::testing_map
