#pragma once
// The pop-up windows by OpenWindow: those every screen may open, in
// src/windows/, and those that belong to one screen, in its folder.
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
