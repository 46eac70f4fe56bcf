#pragma once
// The pictures the reports screen copies from the MainBut sheet.
#include "screens/reports/reports_layout.hpp"

namespace astrel {

struct Game;

void DrawSheetPiece(Game& g, const reports::SheetPiece& piece);
// The line over a row or journal entry whose top is y.
void DrawReportSeparator(Game& g, int y);
// The scroll bar beside the list: a picture only.
void DrawReportScrollBar(Game& g);
// The height of a text line on the back buffer: that of the text "A".
int ReportLineHeight(Game& g);

}  // namespace astrel
