/*
 * Prints panel lines at the surface's own text position, which moves down with each line, so calls
 * must come in reading order and PanelY tells where the next line goes.
 */
#include "screens/design/panel_lines.hpp"

#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

void PrintPanelLine(Game& g, int labelX, std::string_view label, std::string_view value) {
  Surface& s = g.Screen;
  const int y = GetTextPos(s).Y;
  SetTextPos(s, labelX, y);
  PrintTextNoNewline(g, s, label);
  // A value 50 wide starts at 550.
  SetTextPos(s, kPanelValueRight - TextWidth(g, s, value), y);
  PrintText(g, s, value);
}

void PrintPanelText(Game& g, int x, std::string_view text) {
  Surface& s = g.Screen;
  SetTextPos(s, x, GetTextPos(s).Y);
  PrintText(g, s, text);
}

int PanelY(const Game& g) { return GetTextPos(g.Screen).Y; }

}  // namespace astrel
