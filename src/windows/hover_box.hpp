#pragma once
// The hover box: a few lines about what the pointer rests on, in the
// message window's frame and the screens' font, beside the pointer and
// inside the view, never under the pointer.
#include <string>
#include <vector>

#include "draw/rect.hpp"

namespace astrel {

struct Game;

struct HoverLine {
  std::string Text;
  int Colour = 15;  // QBColor
  bool Bold = false;
};
using HoverLines = std::vector<HoverLine>;

// Where a box of w by h buffer pixels goes for the pointer at buffer point
// (x, y): below and right of it, or on the other side where the view ends.
Rect HoverBoxPlace(int x, int y, int w, int h);

// The lines as the box shows them: those too wide for it broken between
// words.
HoverLines BrokenHoverLines(Game& g, const HoverLines& lines);

// The box's size for lines already broken, in the back buffer's font.
Rect HoverBoxSize(Game& g, const HoverLines& lines);

// Draws the box for `lines` into the back buffer at the pointer.
void DrawHoverBox(Game& g, const HoverLines& lines);

// Whether a box may show at all: the pointer has moved since the last
// press, key or wheel, no button is held, no window is open, and the
// player has not turned the boxes off.
bool HoverBoxWanted(const Game& g);
// Whether the pointer has rested long enough for a new box.
bool HoverRestedLongEnough(const Game& g);

// The lines' text as one, which tells one box from another.
std::string HoverText(const HoverLines& lines);

}  // namespace astrel
