#pragma once
namespace astrel {

struct Game;

// The menu-bar button under the pointer: 1..8 for the eight buttons from the
// left, kHotEndOfTurn for "END OF TURN", kHotHelpButton for the "?", 0 below
// the bar or between them.
int MenuBarHitTest(const Game& g);

}  // namespace astrel
