#pragma once
// The pointer arrives in canvas pixels; the screens and windows lay out
// their rectangles in back-buffer pixels.
#include "draw/rect.hpp"
#include "state/game.hpp"

namespace astrel {

// Whether the pointer is on rectangle r of the back buffer.
inline bool PointerOn(const Game& g, const Rect& r) { return r.Contains(BufferX(g.MouseX), BufferY(g.MouseY)); }

}  // namespace astrel
