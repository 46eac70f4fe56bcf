#pragma once
// One pop-up window kind as a table of what it does: each window file
// fills one in and the input's lookup finds it by OpenWindow
// (input/window_layer.hpp). Any entry may be empty; a kind without a table
// draws nothing and takes no clicks, so it blocks the screen until something
// closes it.
namespace astrel {

struct Game;

struct WindowTable {
  // Draws the window into the back buffer, over the screen.
  void (*Draw)(Game& g) = nullptr;
  // The hot area under the pointer (the open window takes every click below
  // the menu bar), 0 for none.
  int (*HitTest)(Game& g) = nullptr;
  // Every tick while a button is held over hot area `id`.
  void (*Held)(Game& g, int id) = nullptr;
  // A completed click on `id`; false when `id` is not this window's.
  bool (*Release)(Game& g, int id) = nullptr;
  // The mouse wheel turned by `notches` (positive up) with no button held.
  void (*Wheel)(Game& g, int notches) = nullptr;
};

}  // namespace astrel
