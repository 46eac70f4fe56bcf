#pragma once
// The component panel: what the component under the pointer is and does,
// in the upper right corner of the design screen.
#include <string>
#include <vector>

#include "screens/label_lines.hpp"

namespace astrel {

struct Game;

// The label lines of component `id` ("Type", "Cost" and those of its kind)
// and the lines of its description.
std::vector<LabelLine> ComponentLines(Game& g, int id);
std::vector<std::string> ComponentDescription(Game& g, int id);

// Draws the description of component `id`; returns the y below its last
// line (nothing is drawn for an ID that names no component).
int DrawComponentPanel(Game& g, int id);

}  // namespace astrel
