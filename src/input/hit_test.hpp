#pragma once
namespace astrel {

struct Game;

// The hot area under the pointer below the menu bar: the open pop-up
// window's, or when none is open the current screen's (sets HotIndex).
int HitTestScreenArea(Game& g);
// The menu bar first, then HitTestScreenArea.
int FindHotArea(Game& g);

}  // namespace astrel
