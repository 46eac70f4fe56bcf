#include "turn/turn_progress.hpp"

#include "state/game.hpp"

namespace astrel {

void ShowTurnProgress(Game&, int, const std::string&) {}

}  // namespace astrel
