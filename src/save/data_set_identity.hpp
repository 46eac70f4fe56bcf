#pragma once
// Which data set a game was played with: a save holds it, and is read only
// into a game that has the very same data set open.
#include <string>

namespace astrel {

struct Game;

// "fnv1a64:" and sixteen hexadecimal digits of the bytes of the data file
// open in g. Throws SaveError when no data set is open or its file cannot
// be read.
std::string DataSetIdentity(const Game& g);

}  // namespace astrel
