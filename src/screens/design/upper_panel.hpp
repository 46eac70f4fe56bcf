#pragma once
// The upper right corner of the design screen: the component under the
// pointer, else the figures of the design on show with the panel's arrows.
#include "screens/design/shown_design.hpp"

namespace astrel {

struct Game;

void DrawUpperPanel(Game& g, const ShownDesign& shown);

// The component list of the design on show: the one pointed at in a list,
// else the selected design of the race on show. Returns the race whose
// design was listed.
int BuildShownDesignSummary(Game& g);

}  // namespace astrel
