#pragma once
// One-pixel straight lines: the star lanes, the design screen's pointers.
#include "state/surface.hpp"

namespace astrel {

// Draws from (x1, y1) to (x2, y2), both ends included, in QBColor colour
// `qbcolor`. Each step along the longer axis sets the pixel nearest the
// true line (halves rounded away from the start). Only the part inside the
// surface is visited, so far-off ends cost nothing.
void DrawLine(Surface& surface, int x1, int y1, int x2, int y2, int qbcolor);

}  // namespace astrel
