#pragma once
// The autosave written as the game closes, by its window or by the end of
// the desktop session, so that a turn half played is never lost;
// "astrel --continue" takes it when it is the newest save.
#include <string>

namespace astrel {

struct Game;

// Writes autosave-exit.json; returns why it could not, empty when it was written.
std::string AutosaveAtExit(const Game& g);

}  // namespace astrel
