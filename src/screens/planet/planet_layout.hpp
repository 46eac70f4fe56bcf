#pragma once
// Where everything of the planet screen stands: the drawing and the hit
// test both read these, so what is seen is what is clicked. The rectangles
// are in back-buffer pixels, as the drawing is; the hit test moves the
// pointer into them with BufferX and BufferY. The single edges and bands
// without a rectangle are canvas pixels, as the pointer arrives.
#include "draw/rect.hpp"
#include "windows/name_boxes.hpp"

namespace astrel::planet_layout {

// The back buffer stands at this place in the window.
inline constexpr int kBufferX = kViewX;
inline constexpr int kBufferY = kViewY;

// ---- Header (overview only) -------------------------------------------------
inline constexpr int kHeaderY = 10;
inline constexpr int kNameBoxX = kPlanetNameBox.X, kNameBoxY = kPlanetNameBox.Y;
inline constexpr int kPreviousX = 51, kNextX = 188, kStepArrowY = 9;
inline constexpr int kPreviousCellX = 112, kNextCellX = 128;
inline constexpr Rect kRenameArea = kPlanetNameBox.Inset(1, 1, 1, 1);
inline constexpr Rect kPreviousArea = Rect{kPreviousX, kStepArrowY, 16, 16}.Inset(1, 1, 1, 1);
inline constexpr Rect kNextArea = Rect{kNextX, kStepArrowY, 16, 16}.Inset(1, 1, 1, 1);

// ---- Overview panel ---------------------------------------------------------
inline constexpr int kConstructionY = 160;
inline constexpr int kButtonW = 66, kButtonH = 18;
inline constexpr int kBuildButtonX = 4, kSecondButtonX = 70, kOverviewButtonY = 176;
inline constexpr int kBuildCellX = 24, kBuildCellY = 81;
inline constexpr int kClearCellX = 550, kClearCellY = 81;
inline constexpr int kDemolishCellX = 24, kDemolishCellY = 99;
inline constexpr int kColoniseCellX = 116, kColoniseCellY = 259;
inline constexpr Rect kBuildButtonArea = Rect{kBuildButtonX, kOverviewButtonY, kButtonW, kButtonH}.Inset(1, 1, 1, 1);
inline constexpr Rect kSecondButtonArea =
    Rect{kSecondButtonX, kOverviewButtonY, kButtonW, kButtonH}.Inset(1, 1, 1, 1);
inline constexpr int kDetailY = 200;
inline constexpr int kDetailPictureX = 5, kDetailPictureY = 215;
inline constexpr Rect kDetailPictureArea{11, 217, 30, 30};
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
inline constexpr Rect kPlaceOrderArea = Rect{kListButtonX, kListButtonY, kButtonW, kButtonH}.Inset(1, 1, 0, 0);
inline constexpr Rect kCancelArea = Rect{kListCancelX, kListButtonY, kButtonW, kButtonH}.Inset(1, 1, 0, 0);
// Rubble being cleared offers "Clear" (start again) where the other work
// sites offer "Stop Work", so its "Stop Work" stands above it.
inline constexpr int kRubbleStopWorkY = 98;
inline constexpr Rect kRubbleStopWorkArea = Rect{kListButtonX, kRubbleStopWorkY, kButtonW, kButtonH}.Inset(1, 1, 0, 0);
inline constexpr int kQueueArrowLeft = 9, kQueueArrowRight = 23;
inline constexpr int kScrollArrowLeft = 255, kScrollArrowRight = 269;
inline constexpr Rect kScrollDownArea = Rect{kListScrollArrowX, kListDownArrowY, 16, 16}.Inset(1, 1, 0, 0);
inline constexpr Rect kScrollUpArea = Rect{kListScrollArrowX, kListUpArrowY, 16, 16}.Inset(1, 1, 0, 0);
inline constexpr Rect kSubTypeBoxArea{1, 141, 259, 33};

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
// The cells hit, but for the last pixel column and row of the grid.
inline constexpr Rect kGridArea{CellX(1), CellY(1), kGridCells * kCell - 1, kGridCells * kCell - 1};
inline constexpr int kDividerX = 262;

// ---- Defence markers --------------------------------------------------------
inline constexpr int kOrbitLeft = 414, kOrbitRight = 478, kOrbitTop = 144, kOrbitBottom = 208;
inline constexpr int kOrbitSizeStep = 32;
inline constexpr int kOrbitTopUpTicks = 12;

}  // namespace astrel::planet_layout
