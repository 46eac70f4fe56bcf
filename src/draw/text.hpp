#pragma once
// Text on a surface as the screens write it: a position that printing
// moves on, a colour, a weight, print zones, and measurement.
#include <initializer_list>
#include <string_view>

#include "state/surface.hpp"

namespace astrel {

struct Game;
class TextRenderer;

struct TextPosition {
  int X = 0;
  int Y = 0;
};

// A print zone is this many average character widths wide.
constexpr int kPrintZoneColumns = 14;

// Colour (QBColor index) of the next text.
void SetForeColor(Surface& surface, int qbcolor);
void SetBold(Surface& surface, bool bold);
// Top-left corner of the next text.
void SetTextPos(Surface& surface, int x, int y);
TextPosition GetTextPos(const Surface& surface);

// Draws the text at the text position, in the fore colour, over whatever is
// there; then moves to the start of the next line (x = 0, y + one line).
// A line end inside the text starts a new line there too.
void PrintText(Game& g, Surface& surface, std::string_view text);
// The same, but the position stays just after the text, so the next print
// continues the line.
void PrintTextNoNewline(Game& g, Surface& surface, std::string_view text);
// Prints the text centred on x = centre at height y, then moves to the
// next line.
void PrintCentred(Game& g, Surface& surface, std::string_view text, int centre, int y);
// Moves to the start of the next print zone (zones of kPrintZoneColumns
// average character widths, counted from x = 0), as a comma between
// printed items does.
void PrintTextNextZone(Game& g, Surface& surface);
// Prints the items one per print zone, then moves to the next line, as
// printing a list separated by commas does.
void PrintTextInZones(Game& g, Surface& surface, std::initializer_list<std::string_view> items);

// Size of the text in the surface's current font and weight: the width of
// its widest line and the height of its lines (one line at least).
int TextWidth(Game& g, const Surface& surface, std::string_view text);
int TextHeight(Game& g, const Surface& surface, std::string_view text);

// The game's glyph cache, made on first use when start-up has not made it.
TextRenderer& TextRendererFor(Game& g);

}  // namespace astrel
