#pragma once
// Where everything of the design screen stands. Back-buffer pixels unless
// the name says Canvas (canvas = buffer + (8, 18)); the drawing and the hit
// tests both read these.
namespace astrel::design_layout {

inline constexpr int kCanvasDX = 8;
inline constexpr int kCanvasDY = 18;

// A picture cut from a sprite sheet: its cell and size.
struct Cell {
  int X, Y, W, H;
};

// ---- Slot rows and the material box (over the hull picture) -------------
inline constexpr int kCellPitch = 33;        // cells are 33 pixels apart
inline constexpr int kCellsPerLine = 4;
inline constexpr int kShownCellLines = 2;    // at most eight cells shown
inline constexpr int kCellFrameSize = 34;
inline constexpr Cell kCellFrame{482, 63, 34, 34};
inline constexpr Cell kCellFrameMask{482, 97, 34, 34};
inline constexpr int kRowLabelAbove = 13;    // the row's name stands this far above it
inline constexpr int kRowLabelColour = 7;
inline constexpr int kConnectorColour = 0;

inline constexpr int kMaterialLabelX = 10, kMaterialLabelY = 272;
inline constexpr int kMaterialBoxX = 10, kMaterialBoxY = 285;
// Where the material is hit, canvas, bounds exclusive.
inline constexpr int kMaterialCanvasLeft = 18, kMaterialCanvasRight = 52;
inline constexpr int kMaterialCanvasTop = 304, kMaterialCanvasBottom = 336;

// ---- Validation messages (bottom left) -----------------------------------
inline constexpr int kMessagesX = 10;
inline constexpr int kMessagesTop = 340;
inline constexpr int kMessagesFitAbove = 366;  // text ending below this runs out of sight
inline constexpr int kMessageStep = 13;
inline constexpr int kMessageArrowX = 400;
inline constexpr int kMessageUpY = 339, kMessageDownY = 358;
// Hit areas of the message arrows, canvas.
inline constexpr int kMessageArrowCanvasLeft = 409, kMessageArrowCanvasRight = 423;
inline constexpr int kMessageUpCanvasTop = 357, kMessageUpCanvasBottom = 371;
inline constexpr int kMessageDownCanvasTop = 378, kMessageDownCanvasBottom = 392;

// ---- Frame bars -----------------------------------------------------------
inline constexpr Cell kBarUpright{8, 55, 8, 382};
inline constexpr Cell kBarUprightEdge{6, 55, 2, 382};
inline constexpr Cell kBarFlat{16, 55, 0, 8};  // width given where it is drawn
inline constexpr Cell kBarLine{16, 36, 0, 1};
inline constexpr int kUprightX = 416, kUprightEdgeX = 424;
inline constexpr int kHullBarY = 330, kHullBarWidth = 417;
inline constexpr int kPanelBarX = 425, kPanelBarY = 200, kPanelBarWidth = 199;

// ---- Tabs of the lower right panel -------------------------------------
inline constexpr int kTabY = 209;
inline constexpr int kTabWidth = 66, kTabHeight = 18;
inline constexpr int kTabX[3] = {426, 492, 558};
inline constexpr int kTabFaceY[3] = {171, 153, 135};  // on MainBut, x 416; lit at x 350
inline constexpr int kTabFaceX = 416, kTabLitFaceX = 350;
inline constexpr int kTabCanvasTop = 228, kTabCanvasBottom = 244;
inline constexpr int kTabCanvasLeft[3] = {435, 500, 566};
inline constexpr int kTabCanvasRight = 630;

// ---- Design lists (tabs 0 and 2) ---------------------------------------
inline constexpr int kListTop = 235;      // first row, before the scroll
inline constexpr int kListRowPitch = 40;
inline constexpr int kListShownAbove = 200, kListShownBelow = 375;  // rows drawn strictly between
inline constexpr int kListIconX = 430;
inline constexpr int kListNameX = 480, kListNameDY = 10;
inline constexpr int kListStatusX = 500;
inline constexpr Cell kSelectedMarker{96, 0, 32, 32};  // Icon32, its mask 32 lower
inline constexpr Cell kCreateNewDesignIcon{384, 0, 32, 32};
inline constexpr int kListHoverCanvasLeft = 436, kListHoverCanvasRight = 470;  // exclusive
inline constexpr int kListHoverCanvasDY = 18, kListHoverCanvasDH = 50;       // exclusive
inline constexpr int kDesignRowCanvasLeft = 437, kDesignRowCanvasRight = 469;
inline constexpr int kListArrowX = 608, kListUpY = 227, kListDownY = 358;
inline constexpr int kListArrowCanvasLeft = 617, kListArrowCanvasRight = 630;
inline constexpr int kListUpCanvasTop = 247, kListUpCanvasBottom = 261;
inline constexpr int kListDownCanvasTop = 377, kListDownCanvasBottom = 391;

// ---- Component palette (tab 1) -----------------------------------------
inline constexpr int kPaletteHeaderX = 426, kPaletteHeaderY = 227;
inline constexpr Cell kPaletteHeader{24, 241, 198, 18};
inline constexpr int kFilterNameY = 230;
inline constexpr int kPaletteX = 427, kPaletteY = 246;
inline constexpr int kPaletteColumns = 6;
inline constexpr int kPaletteBottom = 374;  // cells starting lower are out of sight
inline constexpr int kSubTypeButtonCanvasLeft = 435, kSubTypeButtonCanvasRight = 630;
inline constexpr int kSubTypeButtonCanvasTop = 246, kSubTypeButtonCanvasBottom = 260;

// ---- Upper right panel --------------------------------------------------
inline constexpr int kPanelFoldY = 200;  // the panels end here
inline constexpr int kSummaryArrowX = 608, kSummaryUpY = 1, kSummaryDownY = 184;
inline constexpr int kSummaryArrowCanvasLeft = 617, kSummaryArrowCanvasRight = 630;
inline constexpr int kSummaryDownCanvasTop = 203, kSummaryDownCanvasBottom = 216;
inline constexpr int kSummaryUpCanvasTop = 20, kSummaryUpCanvasBottom = 33;
// The name line and the size button of the figures panel, canvas, before
// the panel's scroll; bounds exclusive.
inline constexpr int kRenameCanvasLeft = 476, kRenameCanvasRight = 595;
inline constexpr int kRenameCanvasTop = 34, kRenameCanvasBottom = 46;
inline constexpr int kSizeButtonCanvasLeft = 610, kSizeButtonCanvasRight = 625;
inline constexpr int kSizeButtonCanvasTop = 68, kSizeButtonCanvasBottom = 83;

// ---- Arrows on Icon16 -------------------------------------------------------
inline constexpr int kArrowSize = 16;
inline constexpr int kUpArrowX = 80, kDownArrowX = 96;  // pressed looks 16 lower

}  // namespace astrel::design_layout
