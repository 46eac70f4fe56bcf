#pragma once
// Which data set a game was played with: a save holds it, and is read only
// into a game that has the very same data set open.
#include <string>

namespace astrel {

struct Game;

// The identity of the data file open in g, taken from its bytes when it was
// opened (DataFile::Identity). Throws SaveError when no data set is open.
std::string DataSetIdentity(const Game& g);

}  // namespace astrel
