#pragma once
// The pop-up layer: finds the open window's table, among the windows all
// screens share (src/windows/) and those that belong to one screen and
// live in its folder (the planet screen's building sub-types, the star
// map's pick window, the design screen's options, component sub-types and
// ship sizes), and hands it the frame, the pointer and the wheel.
#include "windows/window_table.hpp"

namespace astrel {

struct Game;

// The table of window kind `kind`, or nullptr for a kind without one.
const WindowTable* FindWindow(int kind);

// Draws the open pop-up window, when there is one.
void DrawWindowLayer(Game& g);
// The hot area of the open window under the pointer; 0 for nothing.
int WindowHitTest(Game& g);
// The wheel over the open window.
void WindowWheel(Game& g, int notches);

}  // namespace astrel
