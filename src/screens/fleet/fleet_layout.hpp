#pragma once
// Where everything of the fleet screen stands. Drawing positions are in
// back-buffer pixels; hot areas are in canvas pixels (buffer + (8, 18)),
// with both ends included unless a name says otherwise.
namespace astrel::fleet_layout {

struct Span {
  int From, To;  // both ends included
  constexpr bool Holds(long v) const { return v >= From && v <= To; }
};

struct Box {
  Span X, Y;
  constexpr bool Holds(long x, long y) const { return X.Holds(x) && Y.Holds(y); }
};

// ---- Rows of the three lists ---------------------------------------------
inline constexpr int kRowPitch = 40;
inline constexpr int kImageSize = 32;
inline constexpr int kRowsEndAt = 375;   // rows are drawn only while their top is above
inline constexpr int kListOverflow = 374;  // a list ending below this needs the down arrow
// A row's image is under the pointer strictly inside its 32 pixels
// (canvas row top + 18 < y < row top + 50).
inline constexpr int kImageHoverTop = 18;
inline constexpr int kImageHoverBottom = 50;
// The pointer's canvas y within the image of the row whose top is `top`.
constexpr bool WithinRowImage(long y, int top) { return y > top + kImageHoverTop && y < top + kImageHoverBottom; }

// ---- Left list: the subject and the fleets at its spot --------------------
inline constexpr int kLeftTop = 30;
inline constexpr int kLeftImageX = 10;
inline constexpr int kLeftNameX = 50;
inline constexpr int kLeftStatusX = 55;
inline constexpr int kLeftHoverLeft = 18, kLeftHoverRight = 50;  // canvas, exclusive
inline constexpr int kHeaderW = 200, kHeaderH = 17;
inline constexpr int kHeaderTitleCentre = 100, kHeaderTitleY = 2;
inline constexpr int kPreviousArrowX = 0, kNextArrowX = 184, kHeaderArrowY = 1;
inline constexpr int kLeftUpArrowX = 184, kLeftUpArrowY = 17;
inline constexpr int kLeftDownArrowX = 184, kLeftDownArrowY = 358;

// ---- Middle list: a fleet's ships or what lies at a planet ----------------
inline constexpr int kMiddleTop = 10;
inline constexpr int kMiddleImageX = 220;
inline constexpr int kMiddleNameX = 260;
inline constexpr int kMiddleHoverLeft = 228, kMiddleHoverRight = 260;  // canvas, exclusive
inline constexpr int kFleetNameBoxX = 230;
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
inline constexpr int kYardRowTextDy = 6;
inline constexpr int kPrototypeX = 480;
inline constexpr int kYardUpArrowX = 608, kYardUpArrowY = 1;
inline constexpr int kYardDownArrowX = 608, kYardDownArrowY = 358;
inline constexpr int kBuildingTextX = 436, kBuildingTextTop = 50;

// ---- Dividers --------------------------------------------------------------
inline constexpr int kLeftDividerX = 200, kMiddleDividerX = 410;

// ---- Hot areas (canvas) ----------------------------------------------------
inline constexpr Span kLeftRowX{19, 49};                // 29, 30
inline constexpr Span kShipRowX{229, 259};              // 31
inline constexpr Span kHeaderArrowsY{19, 35};           // 27, 28
inline constexpr Span kPreviousX{9, 23}, kNextX{193, 207};
inline constexpr Box kLeftDown{{193, 207}, {377, 391}};  // 25
inline constexpr Box kLeftUp{{193, 207}, {36, 50}};      // 26
inline constexpr Box kMiddleDown{{403, 417}, {377, 391}};  // 32
inline constexpr Box kMiddleUp{{403, 417}, {20, 34}};      // 33
inline constexpr Box kYardDown{{617, 631}, {377, 391}};    // 83
inline constexpr Box kYardUp{{617, 631}, {20, 34}};        // 84
inline constexpr Span kYardRowX{439, 468};                 // 53, 62
inline constexpr Span kQueueArrowHitX{428, 443};           // the queue's own arrows
inline constexpr Span kFleetNameX{239, 356};               // 56
inline constexpr int kFleetNameAbove = 28, kFleetNameBelow = 40;  // exclusive, less ShipListScroll
inline constexpr Span kShipNameX{477, 594};                // 57
inline constexpr int kShipNameAbove = 34, kShipNameBelow = 46;    // exclusive, less SummaryScroll
inline constexpr Span kColonyButtonX{493, 558};            // 65
inline constexpr int kColonyButtonAbove = 18, kColonyButtonBelow = 36;  // exclusive, from ColonyButtonY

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
