/*
 * Prints panel lines using the surface's text position as the running state: x is set for each
 * part, y is taken from where the last line ended. PrintText then moves on to the next line.
 */
#include "screens/label_lines.hpp"

#include <algorithm>

#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// A value too wide for the line starts just after its label instead of
// running over it.
int ValueX(Game& g, int right, std::string_view value) {
  const Surface& s = g.Screen;
  // With right = 600 and a value 40 wide, a label ending at 500 puts it at 560; one ending at 590
  // gives 592. The label must already be printed.
  return std::max(right - TextWidth(g, s, value), GetTextPos(s).X + 2);
}

}  // namespace

void PrintLabelLine(Game& g, int left, int right, std::string_view label, std::string_view value) {
  Surface& s = g.Screen;
  SetTextPos(s, left, GetTextPos(s).Y);
  // Printed without a newline so that the value shares its y.
  PrintTextNoNewline(g, s, label);
  SetTextPos(s, ValueX(g, right, value), GetTextPos(s).Y);
  PrintText(g, s, value);
}

void PrintLabelLine(Game& g, int left, int right, std::string_view label, int labelColour,
                    std::string_view value, int valueColour) {
  Surface& s = g.Screen;
  SetTextPos(s, left, GetTextPos(s).Y);
  SetForeColor(s, labelColour);
  PrintTextNoNewline(g, s, label);
  SetTextPos(s, ValueX(g, right, value), GetTextPos(s).Y);
  // The value's colour stays set after the line.
  SetForeColor(s, valueColour);
  PrintText(g, s, value);
}

void PrintTextLine(Game& g, int x, std::string_view text) {
  Surface& s = g.Screen;
  SetTextPos(s, x, GetTextPos(s).Y);
  PrintText(g, s, text);
}

void PrintEmptyLine(Game& g) { PrintText(g, g.Screen, ""); }

int NextLineY(const Game& g) { return GetTextPos(g.Screen).Y; }

}  // namespace astrel
