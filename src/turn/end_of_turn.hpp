#pragma once
// The end of turn: the whole simulation advances by one turn in eleven
// steps, with the progress window painted before each step.
#include "rules/outcome.hpp"

namespace astrel {

struct Game;

// On the last turn the counter holds, the turn does not advance: refused,
// with the lines that tell the player the calendar has ended.
Outcome EndOfTurn(Game& g);
// True once the turn counter has reached its last value.
bool IsLastTurn(const Game& g);

}  // namespace astrel
