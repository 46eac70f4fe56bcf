/*
 * Prints placed texts in list order, so a later one covers an earlier one where they overlap.
 */
#include "screens/reports/placed_text.hpp"

#include <algorithm>

#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

void PrintPlacedTexts(Game& g, const std::vector<PlacedText>& texts) {
  Surface& s = g.Screen;
  for (const PlacedText& t : texts) {
    // With X 200 and width 60 the text starts at 140, or at 150 if that is LeftLimit.
    const int x = t.RightAligned ? std::max(t.X - TextWidth(g, s, t.Text), t.LeftLimit) : t.X;
    SetForeColor(s, t.Colour);
    SetTextPos(s, x, t.Y);
    PrintText(g, s, t.Text);
  }
}

}  // namespace astrel
