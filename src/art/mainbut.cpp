// MainBut.bmp: the frame, the buttons, the window pieces, the bars and
// boxes, the sub-type words and the research pieces, each at the places
// the screens copy them from (see art_table.cpp).
#include "art/art_sheets.hpp"

namespace astrel::art {

Surface DrawMainBut(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::MainBut, ctx.Catalog);
  Surface sheet(size.W, size.H);
  Fill(sheet, {0, 0, size.W, size.H}, Rgb(8, 8, 12));
  DrawFrameParts(sheet);
  DrawWindowParts(sheet);
  DrawBarsAndBoxes(sheet);
  DrawButtonFaces(sheet, ctx.Letters);
  DrawSubTypeWords(sheet, ctx.Letters);
  DrawResearchParts(sheet, ctx.Letters);
  return sheet;
}

}  // namespace astrel::art
