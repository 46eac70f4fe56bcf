#pragma once
#include <string>

namespace astrel {

struct Game;

// The background of the planet screen for the planet shown: the unknown
// planet, or the surface of its environment and size as race 1 surveyed it.
std::string PlanetBackgroundName(const Game& g, int planet);

}  // namespace astrel
