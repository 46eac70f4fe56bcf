/*
 * Copies rectangles of the MainBut sheet onto the back buffer, each described by one SheetPiece
 * and drawn by one blit.
 */
#include "screens/reports/report_pictures.hpp"

#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace reports;

void DrawSheetPiece(Game& g, const SheetPiece& piece) {
  Blit(g.Screen, piece.X, piece.Y, piece.Width, piece.Height, g.MainBut, piece.SourceX, piece.SourceY,
       BlitMode::Copy);
}

void DrawReportSeparator(Game& g, int y) {
  // One pixel high: it covers x 32 to 581 on row y.
  DrawSheetPiece(g, {kSeparatorSourceX, kSeparatorSourceY, kSeparatorWidth, 1, kSeparatorX, y});
}

void DrawReportScrollBar(Game& g) {
  for (const SheetPiece& piece : kScrollBar) DrawSheetPiece(g, piece);
}

int ReportLineHeight(Game& g) { return TextHeight(g, g.Screen, "A"); }

}  // namespace astrel
