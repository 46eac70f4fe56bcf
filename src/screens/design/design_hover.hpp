#pragma once
// The design screen's hover box: a component of the palette, a slot row or
// the material box with the figures the component panel shows, an empty
// slot row, and a row of the design list with what a prototype is.
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

HoverLines DesignHoverText(Game& g);

}  // namespace astrel
