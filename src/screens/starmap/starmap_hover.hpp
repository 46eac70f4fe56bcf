#pragma once
// The star map's hover box: a planet with its owner and, with one of your
// fleets selected, how far it is and how long the flight takes; a fleet;
// and the figures of the money panel.
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

HoverLines StarMapHoverText(Game& g);

}  // namespace astrel
