#pragma once
#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kColoniseWindowTable;

// The player's colony order of ColonyShip and ColonyPlanet (either may be 0
// and is then found from the other, and kept); a refusal is told.
void ColoniseWithColonyShip(Game& g);

}  // namespace astrel
