/*
 * Prints column lines on the back buffer at its current text position, so the order of calls
 * decides the order of lines.
 */
#include "screens/starmap/column_text.hpp"

#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

void PrintLabelLine(Game& g, int left, int right, std::string_view label, std::string_view value) {
  Surface& s = g.Screen;
  SetTextPos(s, left, GetTextPos(s).Y);
  PrintTextNoNewline(g, s, label);
  // The value starts its own width before the right edge: with right at 620 and a width of 40 it
  // starts at 580.
  SetTextPos(s, right - TextWidth(g, s, value), GetTextPos(s).Y);
  PrintText(g, s, value);
}

void PrintLabelLine(Game& g, int left, int right, std::string_view label, int labelColour,
                    std::string_view value, int valueColour) {
  Surface& s = g.Screen;
  SetTextPos(s, left, GetTextPos(s).Y);
  SetForeColor(s, labelColour);
  PrintTextNoNewline(g, s, label);
  SetTextPos(s, right - TextWidth(g, s, value), GetTextPos(s).Y);
  // This colour stays set after the call, so a caller that wants its former colour back must
  // restore it.
  SetForeColor(s, valueColour);
  PrintText(g, s, value);
}

void PrintCentred(Game& g, std::string_view text, int centre, int y) {
  Surface& s = g.Screen;
  SetTextPos(s, centre - TextWidth(g, s, text) / 2, y);
  PrintText(g, s, text);
}

void PrintEmptyLine(Game& g) { PrintText(g, g.Screen, ""); }

}  // namespace astrel
