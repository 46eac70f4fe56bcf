#pragma once
// Where everything of the design screen stands, in back-buffer pixels: the
// drawing and the hit tests both read it from here (the hit tests turn the
// pointer into buffer pixels with BufferX/BufferY).
#include "draw/rect.hpp"

namespace astrel::design_layout {

// A picture cut from a sprite sheet.
struct SheetCell {
  int X = 0, Y = 0;
};

// ---- Slot rows and the material box (over the hull picture) -------------
inline constexpr int kCellPitch = 33;      // cells are 33 pixels apart
inline constexpr int kCellsPerLine = 4;
inline constexpr int kShownCellLines = 2;  // at most eight cells shown
inline constexpr int kCellFrameSize = 34;
inline constexpr SheetCell kCellFrame{482, 63};
inline constexpr SheetCell kCellFrameMask{482, 97};
// A cell takes the pointer inside its frame's left and top edges.
constexpr Rect CellFace(int x, int y) { return {x + 1, y + 1, 33, 33}; }
inline constexpr int kRowLabelAbove = 13;  // the row's name stands this far above it
inline constexpr int kRowLabelColour = 7;
inline constexpr int kConnectorColour = 0;

inline constexpr int kMaterialLabelX = 10, kMaterialLabelY = 272;
inline constexpr Rect kMaterialBox{10, 285, kCellFrameSize, kCellFrameSize};
// The material takes the pointer inside the frame, a pixel clear of its top.
inline constexpr Rect kMaterialFace{11, 287, 33, 31};

// ---- Validation messages (bottom left) -----------------------------------
inline constexpr int kMessagesX = 10;
inline constexpr int kMessagesTop = 340;
inline constexpr int kMessagesFitAbove = 366;  // text ending below this runs out of sight
inline constexpr int kMessageStep = 13;
inline constexpr Rect kMessageUpArrow{400, 339, 16, 16};
inline constexpr Rect kMessageDownArrow{400, 358, 16, 16};
// Where the arrows take a press.
inline constexpr Rect kMessageUpFace{401, 339, 15, 15};
inline constexpr Rect kMessageDownFace{401, 360, 15, 15};

// ---- Frame bars -----------------------------------------------------------
inline constexpr SheetCell kBarUpright{8, 55};      // 8 x 382
inline constexpr SheetCell kBarUprightEdge{6, 55};  // 2 x 382
inline constexpr SheetCell kBarFlat{16, 55};        // 8 high
inline constexpr SheetCell kBarLine{16, 36};        // 1 high
inline constexpr Rect kUprightBar{416, 0, 8, 382};
inline constexpr Rect kUprightEdge{424, 0, 2, 382};
inline constexpr Rect kHullBar{0, 330, 417, 8};
inline constexpr Rect kHullBarLine{0, 338, 417, 1};
inline constexpr Rect kPanelBar{425, 200, 199, 8};
inline constexpr Rect kPanelBarLine{425, 208, 199, 1};

// ---- Tabs of the lower right panel -------------------------------------
// The design screen's Mode names the tab on show.
inline constexpr int kDesignsTab = 0, kComponentsTab = 1, kEnemyTab = 2;
inline constexpr Rect kTabs[3] = {{426, 209, 66, 18}, {492, 209, 66, 18}, {558, 209, 66, 18}};
inline constexpr int kTabFaceY[3] = {171, 153, 135};  // on MainBut at x 416; lit at x 350
inline constexpr int kTabFaceX = 416, kTabLitFaceX = 350;
// The tabs take the pointer from a pixel inside their left and top edges;
// the last stops a pixel short of its right edge.
inline constexpr Rect kTabStrip{427, 210, 196, 17};

// ---- Design lists (tabs 0 and 2) ---------------------------------------
inline constexpr int kListTop = 235;      // first row, before the scroll
inline constexpr int kListRowPitch = 40;
inline constexpr int kListShownAbove = 200, kListShownBelow = 375;  // rows drawn strictly between
inline constexpr int kListIconX = 430;
inline constexpr int kListNameX = 480, kListNameDY = 10;
inline constexpr int kListStatusX = 500;
inline constexpr SheetCell kSelectedMarker{96, 0};  // Icon32, its mask 32 lower
inline constexpr SheetCell kCreateNewDesignIcon{384, 0};
// A row is pointed at over its icon: strictly inside this band of the row.
inline constexpr Rect ListRowHover(int y) { return {429, y + 1, 33, 31}; }
// Where tab 0 takes its clicks: the icon column, the whole panel high.
inline constexpr int kDesignColumnLeft = 429, kDesignColumnRight = 461;
inline constexpr Rect kListUpArrow{608, 227, 16, 16};
inline constexpr Rect kListDownArrow{608, 358, 16, 16};
inline constexpr Rect kListUpFace{609, 229, 14, 15};
inline constexpr Rect kListDownFace{609, 359, 14, 15};

// ---- Component palette (tab 1) -----------------------------------------
inline constexpr Rect kPaletteHeader{426, 227, 198, 18};
inline constexpr SheetCell kPaletteHeaderCell{24, 241};
inline constexpr int kFilterNameY = 230;
inline constexpr int kPaletteX = 427, kPaletteY = 246;
inline constexpr int kPaletteColumns = 6;
inline constexpr int kPaletteBottom = 374;  // cells starting lower are out of sight
// A palette cell takes the pointer a pixel left of its picture, and stops a
// pixel short of its right edge.
constexpr Rect PaletteFace(int x, int y) { return {x, y + 1, 32, 31}; }
// The header opens the sub-type window.
inline constexpr Rect kSubTypeButton{427, 228, 196, 15};

// ---- Upper right panel --------------------------------------------------
inline constexpr int kPanelFoldY = 200;  // the panels end here
inline constexpr Rect kSummaryUpArrow{608, 1, 16, 16};
inline constexpr Rect kSummaryDownArrow{608, 184, 16, 16};
inline constexpr Rect kSummaryUpFace{609, 2, 14, 14};
inline constexpr Rect kSummaryDownFace{609, 185, 14, 14};
// The figures panel's name line and size button, at rest (they move up with
// the panel's scroll); the pointer counts strictly inside.
inline constexpr Rect kRenameLine{469, 17, 118, 11};
inline constexpr Rect kSizeButtonFace{603, 51, 14, 14};

// ---- Arrows on Icon16 -------------------------------------------------------
inline constexpr int kArrowSize = 16;
inline constexpr int kUpArrowX = 80, kDownArrowX = 96;  // pressed looks 16 lower

}  // namespace astrel::design_layout
