#pragma once
#include "screens/screen.hpp"

namespace astrel {

extern const ScreenTable kDesignScreenTable;

// The rename of the design on show, over its name in the figures panel.
void StartDesignRename(Game& g);

// A new game's design screen opens on the player's first design.
void ShowFirstDesignFirst(Game& g);

}  // namespace astrel
