#pragma once
// Where the names the player may change stand, in buffer pixels: the screens
// draw their name boxes there and take the click that starts a rename, and
// the text entry window types over the same box.
#include "draw/rect.hpp"

namespace astrel {

inline constexpr int kNameBoxWidth = 120, kNameBoxHeight = 13;
constexpr Rect NameBoxAt(int x, int y) { return Rect{x, y, kNameBoxWidth, kNameBoxHeight}; }

// The planet's name in the planet screen's header.
inline constexpr Rect kPlanetNameBox = NameBoxAt(68, 10);
// The fleet's name over its ships on the fleet screen; it moves with that list.
constexpr Rect FleetNameBox(int shipListScroll) { return NameBoxAt(230, 10 - shipListScroll); }
// The ship's or design's name in the figures panel; it moves with the panel.
constexpr Rect FiguresNameBox(int summaryScroll) { return NameBoxAt(468, 17 - summaryScroll); }

}  // namespace astrel
