#pragma once
// Where the research screen's pieces stand, in back-buffer pixels: the
// drawing, the hover codes and the hit test all read them from here. Every
// piece of a field panel is placed against the panel's origin; the slider
// pieces also move with the field's allocation.
#include "draw/rect.hpp"
#include "state/records.hpp"

namespace astrel::research_layout {

struct FieldPanel {
  int X = 0, Y = 0;          // the panel's origin
  int ListX = 0, ListY = 0;  // where its project list starts
};

// Fields 1..5; element 0 is no field.
inline constexpr FieldPanel kPanels[kResearchFields + 1] = {
    {}, {10, 20, 15, 32}, {10, 202, 15, 214}, {215, 202, 220, 214}, {430, 20, 435, 32}, {430, 202, 435, 214},
};

// A project row of a list is hovered over most of the column, inside the
// row's top and bottom line.
inline constexpr int kListRowWidth = 144;
inline constexpr Rect ListRowHover(int listX, int rowY, int rowHeight) {
  return {listX + 1, rowY + 1, kListRowWidth - 1, rowHeight - 1};
}

// ---- The panel's frame, relative to the origin -----------------------------
inline constexpr int kPanelWidth = 151;
inline constexpr Rect kTitleStrip{0, -15, kPanelWidth, 17};
inline constexpr Rect kBottomStrip{0, 150, kPanelWidth, 15};
inline constexpr int kTitleSheetX = 223, kTitleSheetY = 210;    // on MainBut, 17 apart by field
inline constexpr int kBottomSheetX = 41, kBottomSheetY = 395;   // on MainBut, 15 apart by field
inline constexpr int kRightSideX = 149;
inline constexpr Rect kUpperSide{0, 2, 2, 80};
inline constexpr int kUpperSideSheetX = 106, kUpperSideSheetY = 78;
inline constexpr Rect kLowerSide{0, 82, 2, 68};
inline constexpr int kLowerSideSheetX = 106, kLowerSideSheetY = 105;

// ---- The slider -------------------------------------------------------------
// The allocation bar: as many pixels wide as the field's percentage.
inline constexpr int kBarX = 16, kBarY = 159, kBarHeight = 2;
inline constexpr int kBarSheetX = 24, kBarSheetY = 210;

// The lock box picture and the part of it that answers the pointer.
inline constexpr Rect kLockBox{1, 154, 16, 16};
inline constexpr Rect kLockBoxHit{2, 155, 10, 9};
inline constexpr int kUnlockedColumn = 352, kLockedColumn = 368;  // on Icon16

// The handle stands at the end of the bar; its left half answers the
// pointer. The hit test takes in one row below the picture as well, the
// hover code leaves out the picture's top row.
inline constexpr int kHandleSize = 16;
inline constexpr Rect HandlePicture(int allocation) { return {kBarX + allocation, 153, kHandleSize, kHandleSize}; }
inline constexpr Rect HandleHit(int allocation) { return {kBarX + allocation, 153, 8, 17}; }
inline constexpr Rect HandleHover(int allocation) { return {kBarX + allocation, 154, 8, 15}; }
inline constexpr int kUnlockedHandleColumn = 320, kLockedHandleColumn = 384;  // on Icon16

// Left and right of the handle, on the slider's rows: one step down or up.
inline constexpr int kSliderStep = 10;
inline constexpr Rect SliderLess(int allocation) { return {15, 153, allocation, 17}; }
inline constexpr Rect SliderMore(int allocation) { return {kBarX + allocation, 153, 101 - allocation, 17}; }

// A held handle follows the pointer over the groove and is drawn a little
// left of it; the frame sets the allocation to the pointer's x less the
// origin's x less kDrawnDragOffset, which puts the handle's hot area under
// the pointer.
inline constexpr Rect kDraggedHandleRows{16, 154, 100, 15};
inline constexpr int kDraggedHandleLeft = 2;
inline constexpr int kDrawnDragOffset = 16;
// While a handle is held the pointer may wander this far; beyond it the
// allocations are put back as they were at the press. Each tick inside it
// sets the allocation to the pointer's x less the origin's x less
// kHeldDragOffset.
inline constexpr Rect kSliderZone{-3, 133, 140, 57};
inline constexpr int kHeldDragOffset = 14;

// ---- The test tube ----------------------------------------------------------
// Everything of the tube stands on its base point.
inline constexpr int kTubeBaseX = 151, kTubeBaseY = 152;
inline constexpr int kTubeWidth = 17;
inline constexpr double kLiquidPerPercent = 1.5;  // pixels of liquid per percent
inline constexpr int kLiquidSheetX = 41, kLiquidSheetY = 362, kLiquidStrip = 30;
inline constexpr int kFootSheetX = 41, kFootSheetY = 392, kFootMaskX = 58, kFootMaskY = 359, kFootHeight = 3;
inline constexpr int kSurfaceSheetX = 41, kSurfaceSheetY = 355, kSurfaceMaskX = 58, kSurfaceMaskY = 355;
inline constexpr int kSurfaceHeight = 7, kEmptyTopHeight = 4;
inline constexpr int kLevelNumberX = 10;  // the level is centred this far right of the base

// The tube answers the pointer inside its glass, from its foot up to a
// height that grows with the field's number.
inline constexpr Rect TubeHover(int field) {
  return {kTubeBaseX + 1, 147 - 30 * field, 16, 5 + 30 * field};
}

// Bubbles are 4 pixels wide, from Icon16 (mask on the lower row).
inline constexpr int kBubbleSize = 4;
inline constexpr int kBubbleColumn = 336, kBubbleMaskRow = 16;

// ---- The explanation at the top middle --------------------------------------
inline constexpr int kExplainX = 205;
inline constexpr int kExplainLineY = 30;         // the first line of most explanations
inline constexpr int kProjectNameX = 245;        // beside the project's picture
inline constexpr int kProjectPictureY = 20;
inline constexpr int kProjectTextY = 60;
inline constexpr int kTubeTitleY = 32;
inline constexpr int kTubeFiguresCentre = 290;
inline constexpr int kTubeBarX = 240, kTubeBarY = 60;

}  // namespace astrel::research_layout
