#pragma once
// The shipped game on the fleet screen, driven as a player does: the
// pointer moves, a frame is drawn, buttons go down and up.
#include <memory>
#include <string>

#include "shell/game_loop.hpp"
#include "shell/keyboard.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/pointer.hpp"

namespace astrel::fleet_fixture {

inline constexpr int kNewTerra = 1;
inline constexpr int kScoutFleet = 1;
inline constexpr int kScout = 1;

// Canvas x of the images of the left and middle lists.
inline constexpr int kLeftX = 34;
inline constexpr int kMiddleX = 244;

// Canvas y inside the image of row n (from 0) of the left list.
inline int LeftRowY(int n) { return 30 + 40 * n + 34; }

inline void PointAt(Game& g, int x, int y) { testing::PlayMove(g, x, y); }

inline void Click(Game& g, int x, int y, int button = 1) { testing::PlayClick(g, x, y, button); }

inline void Drag(Game& g, int fromX, int fromY, int toX, int toY) {
  testing::PlayPress(g, fromX, fromY);
  testing::PlayMove(g, toX, toY);
  testing::PlayRelease(g, toX, toY);
}

// Canvas y inside the image of middle-list row k, found as the player finds
// it: by pointing down the column until the row lights up; -1 if none does.
inline int MiddleRowY(Game& g, int k) {
  for (int y = 20; y < 400; y += 4) {
    PointAt(g, kMiddleX, y);
    if (g.FleetScreen.HoverShipRow == k) return y;
  }
  return -1;
}

// The shipped game with the fleet screen open on the scout's fleet.
inline std::unique_ptr<Game> OnFleetScreen() {
  auto g = testing::StartShippedGame();
  Click(*g, 160, 8);  // the menu bar's fleet button
  return g;
}

// Ship slot s: a copy of the scout, in fleet f (0: loose at planet p).
inline Ship& CopyScout(Game& g, int s, int f, int p = 0) {
  g.Ships[s] = g.Ships[kScout];
  g.Ships[s].Fleet = static_cast<Integer>(f);
  g.Ships[s].Planet = static_cast<Integer>(p);
  g.Ships[s].Name = "Copy " + std::to_string(s);
  return g.Ships[s];
}

// Fleet slot f: a fleet of race `owner` at the spot of the scout's fleet.
inline Fleet& FleetBesideTheScout(Game& g, int f, int owner = 1) {
  g.Fleets[f] = g.Fleets[kScoutFleet];
  g.Fleets[f].Owner = static_cast<Integer>(owner);
  g.Fleets[f].Name = "Fleet " + std::to_string(f);
  g.Fleets[f].NumShips = 0;
  return g.Fleets[f];
}

}  // namespace astrel::fleet_fixture
