#pragma once
// Two games trade everything a save holds, and keep what is their own: the
// data set, the fonts, the surfaces, the hooks and the machine.
namespace astrel {

struct Game;

void ExchangeSavedState(Game& a, Game& b);
// `to` takes a copy of everything a save holds of `from`: a snapshot that
// can be written while `from` plays on.
void CopySavedState(const Game& from, Game& to);

}  // namespace astrel
