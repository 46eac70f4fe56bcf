#pragma once
// The texts of one report row or journal entry, each with its place and
// colour, gathered first and then printed: what a row shows can be read
// without drawing it.
#include <string>
#include <vector>

namespace astrel {

struct Game;

inline constexpr int kNoLeftLimit = -32768;

struct PlacedText {
  int X = 0;  // left edge, or right edge when RightAligned
  int Y = 0;  // top
  int Colour = 15;
  std::string Text;
  bool RightAligned = false;
  // A right-aligned text too wide for its place starts here instead, so
  // that it never runs over the label before it.
  int LeftLimit = kNoLeftLimit;
};

// Prints each text on the back buffer in its colour: at X, or ending at X.
void PrintPlacedTexts(Game& g, const std::vector<PlacedText>& texts);

}  // namespace astrel
