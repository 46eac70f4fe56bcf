#pragma once
// Where the upper right panels of the fleet and design screens put things:
// the ship figures panel, and the value column it shares with the design
// screen's component panel. The panel top y0 moves with the scroll.
#include "windows/name_boxes.hpp"

namespace astrel::ship_figures_layout {

// Every value of the upper right panels ends here.
inline constexpr int kValueRight = 600;

inline constexpr int kIconX = 430, kIconSize = 32;
inline constexpr int kNameBoxX = 468, kNameX = 470, kNameDy = 6;
inline constexpr int kFirstLineDy = 40;
inline constexpr int kLabelX = 440;
inline constexpr int kSizeButtonX = 602, kSizeButtonCellX = 304, kSizeButtonSize = 16;
inline constexpr int kColonyButtonX = 485, kColonyCellX = 116, kColonyCellY = 259;
inline constexpr int kColonyButtonW = 66, kColonyButtonH = 18;
// The pressed look of the buttons: its mask under its picture in MainBut.
inline constexpr int kPressedCellX = 528;
// While the panel scrolls (the design screen) its component list stops at
// the panel's foot; unscrolled (the fleet screen) it runs on.
inline constexpr int kListStopsAt = 200;

// The panel top: at rest while another design is shown, else scrolled.
inline constexpr int kRestTop = 10, kScrolledTop = 11;

// The text entry types over the box where the scrolled panel has it.
static_assert(FiguresNameBox(0).X == kNameBoxX && FiguresNameBox(0).Y == kScrolledTop + kNameDy);

}  // namespace astrel::ship_figures_layout
