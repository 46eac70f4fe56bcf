#pragma once
// The research screen's hover box: a project with what it gives, the
// levels it needs against yours and what its colour in the lists means; a
// field's tube, lock and handle.
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

HoverLines ResearchHoverText(Game& g);

}  // namespace astrel
