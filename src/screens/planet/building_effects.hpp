#pragma once
// What a building does, in words: the list shown while the right button is
// held over a building.

#include <string>
#include <vector>

namespace astrel {

struct Game;

// The effect lines of the loaded building row, in their order.
std::vector<std::string> BuildingEffectLines(const Game& g);

// Prints those lines at x, one per line, then empty lines until four lines
// at least have been printed.
void PrintBuildingEffects(Game& g, int x);

}  // namespace astrel
