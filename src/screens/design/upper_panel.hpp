#pragma once
// The upper right corner of the design screen: the component under the
// pointer, else the figures of the design on show with the panel's arrows.
#include "screens/design/shown_design.hpp"

namespace astrel {

struct Game;

void DrawUpperPanel(Game& g, const ShownDesign& shown);

}  // namespace astrel
