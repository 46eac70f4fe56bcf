#pragma once
// The lines of the information panels: a label at the left edge with its
// value against the right edge, one under the other, down from the text
// position.
#include <string>
#include <string_view>

namespace astrel {

struct Game;

// One line of a panel: its label and its value.
struct LabelLine {
  std::string Label;
  std::string Value;
  bool operator==(const LabelLine&) const = default;
};

// Prints the label at x = left, then the value so that it ends at `right`
// (or, when it is too wide for that, two pixels after the label), and moves
// to the next line.
void PrintLabelLine(Game& g, int left, int right, std::string_view label, std::string_view value);
// The same with the label and the value in their own colours.
void PrintLabelLine(Game& g, int left, int right, std::string_view label, int labelColour,
                    std::string_view value, int valueColour);
// A line of plain text at x ("" leaves an empty line).
void PrintTextLine(Game& g, int x, std::string_view text);
// An empty line.
void PrintEmptyLine(Game& g);
// The y of the next line.
int NextLineY(const Game& g);

}  // namespace astrel
