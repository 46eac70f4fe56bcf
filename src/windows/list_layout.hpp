#pragma once
// The look shared by the list windows: a title bar, one strip per row with
// the row under the pointer highlighted, a bottom edge and, for the long
// lists, scroll arrows in a column at the right.
#include <string>
#include <string_view>
#include <vector>

#include "windows/list_wheel.hpp"

namespace astrel {

struct Game;

struct ListArrows {
  bool Up = false;    // shown
  bool Down = false;  // shown
  bool UpPressed = false;
  bool DownPressed = false;
};

// Height of a list row: one text line and two pixels.
int ListRowHeight(Game& g);

// The drawn row under the pointer (0 = first drawn row), -1 for none.
int ListRowUnderPointer(Game& g, int rowCount);

// Draws the window with its rows; returns the row under the pointer (as
// ListRowUnderPointer) so that the caller can act on the hover.
int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows);
// The same with scroll arrows.
int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows,
                   const ListArrows& arrows);

// Where the arrows are hit, in canvas pixels.
bool PointerOnUpArrow(const Game& g);
bool PointerOnDownArrow(const Game& g);
bool PointerInArrowColumn(const Game& g);

// The wheel anywhere over a list window steps it by its arrows `upId` and
// `downId`.
WheelList ListWindowWheel(int upId, int downId);

}  // namespace astrel
