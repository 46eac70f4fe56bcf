// The sub-type words: building sub-types for the planet screen's filter box
// and the component sub-type names laid on the design palette's header.
#include "art/art_sheets.hpp"
#include "art/mainbut_colours.hpp"

namespace astrel::art {

namespace {

void DrawWord(Surface& s, const Lettering& letters, const LabelCell& cell) {
  const Rect r{cell.X, cell.Y, cell.W, cell.H};
  Fill(s, r, kPlateFill);
  TextStyle style;
  style.Ink = Rgb(236, 242, 255);
  letters.Write(s, r, cell.Text, style, 1, 0);
}

}  // namespace

void DrawSubTypeWords(Surface& sheet, const Lettering& letters) {
  for (const LabelCell& cell : kBuildingSubTypeLabels) DrawWord(sheet, letters, cell);
  // The last two pieces are views into earlier ones, not drawn themselves.
  for (int i = 0; i < 15; ++i) DrawWord(sheet, letters, kComponentLabelPieces[i]);
}

}  // namespace astrel::art
