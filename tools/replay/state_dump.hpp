#pragma once
// Every record, array and scalar of a game as JSON, keyed by the game's own
// names, for regression scripts and for reading a state at a glance.
#include <nlohmann/json.hpp>

namespace astrel {

struct Game;

nlohmann::json DumpGame(const Game& g);

}  // namespace astrel
