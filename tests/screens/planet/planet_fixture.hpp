#pragma once
// New Terra's planet screen from the shipped data set, reached as a player
// reaches it, and the clicks that play it (canvas pixels).
#include <memory>

#include "support/d_shipped_game.hpp"
#include "support/pointer.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel::testing_planet {

inline void Point(Game& g, int x, int y) {
  OnMouseMove(g, x, y);
}

inline void Click(Game& g, int x, int y, int button = 1) { testing::PlayClick(g, x, y, button); }

// A game on the planet screen of New Terra, in the overview.
inline std::unique_ptr<Game> OnNewTerra() {
  auto g = testing::StartShippedGame();
  Click(*g, 90, 8);
  return g;
}

// Canvas centre of grid cell (col, row).
inline int CellCentreX(int col) { return 248 + 32 * col + 16; }
inline int CellCentreY(int row) { return 32 * row - 13 + 16; }
inline void ClickCell(Game& g, int col, int row) { Click(g, CellCentreX(col), CellCentreY(row)); }

// Cell numbers as the screen counts them.
inline int CellNumber(int col, int row) { return col + 11 * (row - 1); }

}  // namespace astrel::testing_planet
