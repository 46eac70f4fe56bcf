#include "turn/end_of_turn.hpp"

#include "state/game.hpp"

namespace astrel {

void EndOfTurn(Game&) {}

}  // namespace astrel
