#pragma once
// The end of turn: the whole simulation advances by one turn in eleven
// steps, with the progress window painted before each step.
namespace astrel {

struct Game;

void EndOfTurn(Game& g);

}  // namespace astrel
