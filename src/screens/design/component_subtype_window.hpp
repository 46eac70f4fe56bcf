#pragma once
// The component sub-type window: which kind of component the palette of the
// design screen shows. Only sub-types with a component the player may use
// are offered, ten at a time.
#include <string>

#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kComponentSubTypeWindowTable;

// Fills SubTypeChoices from WindowScroll on: element 0 is 1 when more
// sub-types follow the tenth row, else -1; elements 1..10 are the sub-type
// of each row plus 1, or -1 for an empty row.
void RebuildSubTypeChoices(Game& g);

// The name of sub-type s in the window, "" for a number that is none.
std::string SubTypeLabel(int s);

}  // namespace astrel
