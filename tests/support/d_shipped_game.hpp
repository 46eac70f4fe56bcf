#pragma once
// Games from the shipped data set in the build's Data folder, or from a
// data set of the test's own, with no pauses and a fixed clock.
#include <memory>
#include <string>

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

// Only the records: the new game of the data set in `folder` on freshly
// dimensioned arrays, no screen and no bitmap.
inline std::unique_ptr<Game> NewGameRecords(const std::string& folder) {
  auto g = std::make_unique<Game>();
  g->DataDir = folder;
  DimensionArrays(*g);
  g->CurrentPlanet = 1;
  g->Turn = 1;
  OpenDataFile(*g, folder);
  NewGame(*g);
  return g;
}

inline std::unique_ptr<Game> NewShippedGameRecords() { return NewGameRecords(kShippedDataDir); }

}  // namespace astrel::testing
