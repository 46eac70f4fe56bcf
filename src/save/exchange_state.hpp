#pragma once
// Two games trade everything a save holds, and keep what is their own: the
// data set, the fonts, the surfaces, the hooks and the machine.
namespace astrel {

struct Game;

void ExchangeSavedState(Game& a, Game& b);

}  // namespace astrel
