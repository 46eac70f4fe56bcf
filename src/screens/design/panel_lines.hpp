#pragma once
// The text lines of the upper right panels: a label at a fixed x and its
// value ending at x = 600, one line each, down from the text position.
#include <string>
#include <string_view>

namespace astrel {

struct Game;

inline constexpr int kPanelValueRight = 600;

// One line of a panel: its label and its value.
struct PanelLine {
  std::string Label;
  std::string Value;
  bool operator==(const PanelLine&) const = default;
};

void PrintPanelLine(Game& g, int labelX, std::string_view label, std::string_view value);
// A line of text at x, or an empty line for "".
void PrintPanelText(Game& g, int x, std::string_view text);
int PanelY(const Game& g);

}  // namespace astrel
