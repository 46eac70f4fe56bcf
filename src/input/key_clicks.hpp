#pragma once
// Keys that stand for clicks: each does exactly what a left click at its
// button does, and leaves the pointer where it was.
namespace astrel {

struct Game;

// A left click at canvas point (x, y), pressed and let go at once.
void ClickAt(Game& g, int x, int y);
// The same, only when the hot area there is `id` (the button is shown and
// nothing covers it); false otherwise.
bool ClickIfThere(Game& g, int id, int x, int y);

}  // namespace astrel
