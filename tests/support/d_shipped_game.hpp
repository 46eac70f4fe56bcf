#pragma once
// Games from the shipped data set in the build's Data folder, with no
// pauses and a fixed clock.
#include <memory>

#include "data/data_file.hpp"
#include "rules/new_game.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel::testing {

inline constexpr const char* kShippedDataDir = ASTREL_BINARY_DIR "/Data";

// Started the way the program starts: screens, bitmaps and all.
inline std::unique_ptr<Game> StartShippedGame() {
  auto g = std::make_unique<Game>();
  g->DataDir = kShippedDataDir;
  InitialiseGame(*g);
  return g;
}

// Only the records: the new game on freshly dimensioned arrays, no screen
// and no bitmap.
inline std::unique_ptr<Game> NewShippedGameRecords() {
  auto g = std::make_unique<Game>();
  g->DataDir = kShippedDataDir;
  DimensionArrays(*g);
  g->CurrentPlanet = 1;
  g->Turn = 1;
  OpenDataFile(*g, g->DataDir);
  NewGame(*g);
  return g;
}

// A click at canvas (x, y) as the window delivers it: the pointer moves
// there, a frame, the button goes down and up, a frame.
inline void PlayClick(Game& g, int x, int y, int button = 1) {
  OnMouseMove(g, x, y);
  OnTick(g);
  OnMouseDown(g, button, x, y);
  OnMouseUp(g, button, x, y);
  OnTick(g);
}

}  // namespace astrel::testing
