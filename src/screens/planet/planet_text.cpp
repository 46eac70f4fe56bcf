/*
 * Formats numbers and prints lines for the planet screen. Str puts a blank before a number that
 * isn't negative; NumberText strips it and PrintedNumber keeps it and adds one behind. The print
 * functions reset x but keep the current y, so successive calls run down the panel.
 */
#include "screens/planet/planet_text.hpp"

#include "basic/str.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

std::string NumberText(long long value) { return LTrim(Str(value)); }
std::string NumberText(float value) { return LTrim(Str(value)); }
std::string PrintedNumber(long long value) { return Str(value) + " "; }
std::string PrintedNumber(float value) { return Str(value) + " "; }

std::string ProgressText(int percent, int turns) {
  return PrintedNumber(static_cast<long long>(percent)) + "%" + Str(turns) +
         (turns == 1 ? "Turn" : "Turns");
}

void PrintLineAt(Game& g, int x, std::string_view text) {
  SetTextPos(g.Screen, x, GetTextPos(g.Screen).Y);
  PrintText(g, g.Screen, text);
}

void PrintZoned(Game& g, std::string_view label, std::string_view value) {
  Surface& s = g.Screen;
  SetTextPos(s, 0, GetTextPos(s).Y);
  PrintTextNoNewline(g, s, label);
  PrintTextNextZone(g, s);
  PrintText(g, s, value);
}

void PrintDescription(Game& g, int x) {
  for (int line = 1; line <= 5; ++line) {
    const std::string text = g.BuildingRow.Description[line].Trimmed();
    // A "." line still prints an empty text, so the lines below it keep their places.
    PrintLineAt(g, x, text == "." ? std::string() : text);
  }
}

}  // namespace astrel
