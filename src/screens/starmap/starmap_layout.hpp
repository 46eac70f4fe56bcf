#pragma once
// Where the star map's controls stand, in back-buffer pixels: the drawing
// and the hit test both read them from here.
#include "draw/rect.hpp"

namespace astrel {

// The step buttons of the information column; a press counts on the face,
// inside the button's top and left edge.
inline constexpr Rect kMapPreviousButton{490, 48, 16, 16};
inline constexpr Rect kMapNextButton{608, 48, 16, 16};
inline constexpr Rect MapStepButtonFace(const Rect& button) { return button.Inset(1, 1, 0, 0); }

// The construction line of the planet panel, which opens the planet screen.
inline constexpr Rect kMapConstructionLine{505, 207, 100, 13};

// The divider between the map and the information column.
inline constexpr int kMapDividerX = 480;

// Left of this x a press counts as a press on empty map.
inline constexpr int kEmptyMapRight = 486;

}  // namespace astrel
