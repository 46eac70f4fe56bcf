#pragma once
// Where everything of the planet screen stands: the drawing and the hit
// test both read these, so what is seen is what is clicked. Drawing uses
// back-buffer pixels; the hit areas (canvas pixels) are the same places
// moved by the buffer's offset in the window.
#include "draw/rect.hpp"

namespace astrel::planet_layout {

// The back buffer stands at this place in the window.
inline constexpr int kBufferX = kViewX;
inline constexpr int kBufferY = kViewY;

struct Rect {
  int Left, Top, Right, Bottom;  // both ends included
  constexpr bool Contains(long x, long y) const {
    return Left <= x && x <= Right && Top <= y && y <= Bottom;
  }
};

// ---- Header (overview only) -------------------------------------------------
inline constexpr int kHeaderY = 10;
inline constexpr int kNameBoxX = 68, kNameBoxY = 10;
inline constexpr int kPreviousX = 51, kNextX = 188, kStepArrowY = 9;
inline constexpr int kPreviousCellX = 112, kNextCellX = 128;
inline constexpr Rect kRenameArea{77, 29, 194, 39};
inline constexpr Rect kPreviousArea{60, 28, 73, 41};
inline constexpr Rect kNextArea{197, 28, 210, 41};

// ---- Overview panel ---------------------------------------------------------
inline constexpr int kConstructionY = 160;
inline constexpr int kButtonW = 66, kButtonH = 18;
inline constexpr int kBuildButtonX = 4, kSecondButtonX = 70, kOverviewButtonY = 176;
inline constexpr int kBuildCellX = 24, kBuildCellY = 81;
inline constexpr int kClearCellX = 550, kClearCellY = 81;
inline constexpr int kDemolishCellX = 24, kDemolishCellY = 99;
inline constexpr int kColoniseCellX = 116, kColoniseCellY = 259;
inline constexpr Rect kBuildButtonArea{13, 195, 76, 210};
inline constexpr Rect kSecondButtonArea{79, 195, 142, 210};
inline constexpr int kDetailY = 200;
inline constexpr int kDetailPictureX = 5, kDetailPictureY = 215;
inline constexpr Rect kDetailPictureArea{19, 235, 48, 264};
inline constexpr int kDetailTextX = 45;
inline constexpr int kStatusIconX = 2;

// ---- Status icons of Icon16 (picture in row 0, mask in row 16) ----------------
inline constexpr int kMarkerConstruction = 560;
inline constexpr int kMarkerWork = 592;
inline constexpr int kMarkerNoPower = 288;
inline constexpr int kMarkerPollution = 576;

// ---- List panel (modes 1, 3, 4, 5) ------------------------------------------
inline constexpr int kListTitleCentre = 130, kListTitleY = 3;
inline constexpr int kListRowsTop = 180;  // top of row 1 with no scrolling
inline constexpr int kListRowHeight = 32;
inline constexpr int kListFirstDrawnTop = 141, kListEndTop = 400;  // rows drawn in 141..399
inline constexpr int kListPictureX = 16;
inline constexpr int kListNameX = 66;
inline constexpr int kQueueTaskX = 60, kQueueBarX = 150;
inline constexpr int kQueueArrowX = 0;
inline constexpr int kListScrollArrowX = 246, kListUpArrowY = 174, kListDownArrowY = 358;
// The down arrow shows, and is hit, while the list's lower end (ListEnd)
// lies this low or lower: the last row is then cut by the buffer's edge.
inline constexpr int kListMoreBelow = 371;
// In the queue the cancel area reaches this far below the list's end.
inline constexpr int kQueueCancelBelowEnd = 35;
inline constexpr int kListDescriptionPictureX = 10, kListDescriptionY = 30;
inline constexpr int kListDescriptionNameX = 50;
inline constexpr int kListButtonX = 50, kListCancelX = 150, kListButtonY = 120;
inline constexpr int kUpgradeCellX = 550, kUpgradeCellY = 63;
inline constexpr int kStopWorkCellX = 24, kStopWorkCellY = 63;
inline constexpr int kCancelCellX = 482, kCancelCellY = 167;
inline constexpr int kSubTypeBoxY = 140, kSubTypeLabelX = 100, kSubTypeLabelY = 150;
// Row pictures are hit in this band of each row (canvas x; y strictly inside).
inline constexpr int kRowPictureLeft = 25, kRowPictureRight = 55;
inline constexpr int kRowPictureTop = 18, kRowPictureBottom = 50;  // from the row's top

inline constexpr int kChoiceRowLeft = 19, kChoiceRowRight = 49;
inline constexpr int kChoiceRowEndLowest = 229, kChoiceRowEndHighest = 399;
inline constexpr Rect kPlaceOrderArea{59, 139, 123, 155};
inline constexpr Rect kCancelArea{159, 139, 223, 155};
inline constexpr int kQueueArrowLeft = 9, kQueueArrowRight = 23;
inline constexpr int kScrollArrowLeft = 255, kScrollArrowRight = 269;
inline constexpr Rect kScrollDownArea{255, 377, 269, 391};
inline constexpr Rect kScrollUpArea{255, 193, 269, 207};
inline constexpr Rect kSubTypeBoxArea{9, 159, 267, 191};

// Top of list row n (1..) in buffer pixels.
constexpr int ListRowTop(int n, int scroll) { return kListRowsTop - scroll + kListRowHeight * (n - 1); }
// The list's lower end: just below its last row.
constexpr int ListEnd(int count, int scroll) { return kListRowsTop - scroll + kListRowHeight * count; }
constexpr bool ListRowDrawn(int top) { return kListFirstDrawnTop <= top && top < kListEndTop; }

// ---- Grid -------------------------------------------------------------------
inline constexpr int kGridCells = 11;
inline constexpr int kCell = 32;
// Cell (col, row) has its top-left corner at (240 + 32 col, 32 row - 31).
constexpr int CellX(int col) { return 240 + kCell * col; }
constexpr int CellY(int row) { return kCell * row - 31; }
inline constexpr Rect kGridArea{280, 19, 630, 369};
inline constexpr int kDividerX = 262;

// ---- Defence markers --------------------------------------------------------
inline constexpr int kOrbitLeft = 414, kOrbitRight = 478, kOrbitTop = 144, kOrbitBottom = 208;
inline constexpr int kOrbitSizeStep = 32;
inline constexpr int kOrbitTopUpTicks = 12;

}  // namespace astrel::planet_layout
