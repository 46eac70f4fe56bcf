#pragma once
// The planet screen's hover box: a building on the grid with its state and
// what it does, a row of the build or upgrade list with its cost, the turns
// it takes here, its power and its jobs, a row of the queue, and the
// overview's buttons.
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

HoverLines PlanetHoverText(Game& g);

}  // namespace astrel
