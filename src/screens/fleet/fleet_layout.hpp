#pragma once
// Where everything of the fleet screen stands. Drawing positions and the
// hot areas' rectangles are in back-buffer pixels; the hit test moves the
// pointer into them with BufferX and BufferY.
#include "draw/rect.hpp"
#include "screens/ship_figures/ship_figures_layout.hpp"
#include "windows/name_boxes.hpp"

namespace astrel::fleet_layout {

// ---- Rows of the three lists ---------------------------------------------
inline constexpr int kRowPitch = 40;
inline constexpr int kImageSize = 32;
inline constexpr int kRowsEndAt = 375;   // rows are drawn only while their top is above
inline constexpr int kListOverflow = 374;  // a list ending below this needs the down arrow

// ---- Left list: the subject and the fleets at its spot --------------------
inline constexpr int kLeftTop = 30;
inline constexpr int kLeftImageX = 10;
inline constexpr int kLeftNameX = 50;
inline constexpr int kLeftStatusX = 55;
inline constexpr int kHeaderW = 200, kHeaderH = 17;
inline constexpr int kHeaderTitleCentre = 100, kHeaderTitleY = 2;
inline constexpr int kPreviousArrowX = 0, kNextArrowX = 184, kHeaderArrowY = 1;
inline constexpr int kLeftUpArrowX = 184, kLeftUpArrowY = 17;
inline constexpr int kLeftDownArrowX = 184, kLeftDownArrowY = 358;

// ---- Middle list: a fleet's ships or what lies at a planet ----------------
inline constexpr int kMiddleTop = 10;
inline constexpr int kMiddleImageX = 220;
inline constexpr int kMiddleNameX = 260;
inline constexpr int kFleetDetailsLeft = 230, kFleetDetailsRight = 390;
inline constexpr int kOrderIconX = 394;
inline constexpr int kFormationIconDy = 75, kEngagementIconDy = 91;
inline constexpr int kNoPowerMarkDx = 2, kNoPowerMarkDy = 2;
inline constexpr int kMiddleArrowX = 394, kMiddleUpArrowY = 1, kMiddleDownArrowY = 358;

// ---- Right column --------------------------------------------------------
inline constexpr int kPanelImageX = 436;
inline constexpr int kPanelNameX = 470;
inline constexpr int kYardTextX = 440, kYardValueRight = 600;
inline constexpr int kYardQueueDy = 90;
inline constexpr int kQueueEntryH = 32;
inline constexpr int kQueueArrowX = 420;
inline constexpr int kQueueNameRight = 605;
inline constexpr int kQueueBarX = 504;
inline constexpr int kQueueMarkDx = 2, kQueueMarkDy = 2;
// The cancel mark of a queue entry: a red cross at the entry's right end.
inline constexpr int kQueueCancelX = 610, kQueueCancelDy = 11, kQueueCancelSize = 9;
inline constexpr int kYardRowTextDy = 6;
inline constexpr int kPrototypeX = 480;
inline constexpr int kYardUpArrowX = 608, kYardUpArrowY = 1;
inline constexpr int kYardDownArrowX = 608, kYardDownArrowY = 358;
inline constexpr int kBuildingTextX = 436, kBuildingTextTop = 50;

// ---- Dividers --------------------------------------------------------------
inline constexpr int kLeftDividerX = 200, kMiddleDividerX = 410;

// ---- Hot areas ---------------------------------------------------------------
// A row's picture, or a list arrow, takes the pointer inside its 16 or 32
// pixels but for the first row and column.
constexpr Rect RowImageArea(int imageX, int rowTop) {
  return Rect{imageX, rowTop, kImageSize, kImageSize}.Inset(1, 1, 0, 0);
}
constexpr Rect ArrowArea(int x, int y) { return Rect{x, y, 16, 16}.Inset(1, 1, 0, 0); }
inline constexpr Rect kLeftRowImages = RowImageArea(kLeftImageX, 0);     // 29, 30 (columns only)
inline constexpr Rect kMiddleRowImages = RowImageArea(kMiddleImageX, 0); // 31 (columns only)
// The header's arrows also take the row below them.
inline constexpr Rect kPreviousArea{kPreviousArrowX + 1, kHeaderArrowY, 15, 17};  // 27
inline constexpr Rect kNextArea{kNextArrowX + 1, kHeaderArrowY, 15, 17};          // 28
inline constexpr Rect kLeftDown = ArrowArea(kLeftDownArrowX, kLeftDownArrowY);        // 25
inline constexpr Rect kLeftUp = ArrowArea(kLeftUpArrowX, kLeftUpArrowY);              // 26
inline constexpr Rect kMiddleDown = ArrowArea(kMiddleArrowX, kMiddleDownArrowY);      // 32
inline constexpr Rect kMiddleUp = ArrowArea(kMiddleArrowX, kMiddleUpArrowY);          // 33
inline constexpr Rect kYardDown = ArrowArea(kYardDownArrowX, kYardDownArrowY);        // 83
inline constexpr Rect kYardUp = ArrowArea(kYardUpArrowX, kYardUpArrowY);              // 84
// A row of the yard's lower part is hit a little left of its picture.
constexpr Rect YardRowArea(int rowTop) { return Rect{431, rowTop + 1, 30, 31}; }  // 53, 62
// The arrows of a queue entry whose top is `top`: the upper half moves the
// order up, the lower half down.
constexpr Rect QueueUpArea(int top) { return Rect{kQueueArrowX, top, 16, 16}; }
constexpr Rect QueueDownArea(int top) { return Rect{kQueueArrowX, top + 16, 16, kQueueEntryH - 16}; }
// The cancel mark of the entry, with a few pixels around it.
constexpr Rect QueueCancelArea(int top) { return Rect{kQueueCancelX - 2, top + kQueueCancelDy - 3, 14, 17}; }  // 90
// The fleet's name, inside its name box.
static_assert(FleetNameBox(0).Y == kMiddleTop, "the fleet's name box heads the middle list");
constexpr Rect FleetNameArea(int scroll) { return FleetNameBox(scroll).Inset(1, 1, 1, 1); }  // 56
// The selected ship's name, a row above the middle of its box.
constexpr Rect ShipNameArea(int scroll) { return FiguresNameBox(scroll).Inset(1, 0, 1, 2); }  // 57
// The colony button of the ship figures panel, whose top is `buttonY`.
constexpr Rect ColonyButtonArea(int buttonY) {
  using namespace ship_figures_layout;
  return Rect{kColonyButtonX, buttonY, kColonyButtonW, kColonyButtonH}.Inset(0, 1, 0, 0);  // 65
}

// ---- Sprite cells ----------------------------------------------------------
inline constexpr int kFleetIconCell = 352;      // Icon32
inline constexpr int kOverlayCell = 96;         // Icon32, mask one row below
inline constexpr int kNoDropCell = 640;         // Icon32, mask one row below
inline constexpr int kUpArrowCell = 80, kDownArrowCell = 96;          // Icon16, pressed one row below
inline constexpr int kPreviousCell = 112, kNextCell = 128;            // Icon16, pressed one row below
inline constexpr int kOrderIconCell = 304;      // Icon16
inline constexpr int kNoPowerCell = 288;        // Icon16, mask one row below
inline constexpr int kBuildMarkCell = 560, kRepairMarkCell = 592;    // Icon16, mask one row below

}  // namespace astrel::fleet_layout
