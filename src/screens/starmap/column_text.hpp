#pragma once
// The lines of the information columns: a label at the left edge with its
// value against the right edge, one under the other.
#include <string_view>

namespace astrel {

struct Game;
struct Surface;

// Prints the label at x = left, then the value so that it ends at `right`
// (or, when it is too wide for that, two pixels after the label), and moves
// to the next line.
void PrintLabelLine(Game& g, int left, int right, std::string_view label, std::string_view value);
// The same with the label and the value in their own colours.
void PrintLabelLine(Game& g, int left, int right, std::string_view label, int labelColour,
                    std::string_view value, int valueColour);
// An empty line.
void PrintEmptyLine(Game& g);

}  // namespace astrel
