#pragma once
// The lengths a save's lists may have, and the checks that tie them to each
// other and to the data set once every value has been read.
#include <cstddef>

namespace astrel {
struct Game;
}

namespace astrel::save {

// No list of the game grows beyond this; a save with a longer one is no save.
inline constexpr std::size_t kMaxSavedListLength = 10000;
// The map's planets, the data set's and any added in play.
inline constexpr long long kMaxSavedPlanets = 1000;

// Throws SaveError naming the list whose length does not fit the rest of
// the game: the planets and their count, the per-race lists of buildings and
// components and the data set's rows, the lists the screens size, the
// shipyard queue's count, and the picture names the design screen loads.
void CheckSavedLists(const Game& g, long long buildingRows, long long componentRows);

}  // namespace astrel::save
