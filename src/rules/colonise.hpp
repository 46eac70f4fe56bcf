#pragma once
// Founding a colony with a colony ship.
#include "rules/outcome.hpp"

namespace astrel {

struct Game;

// A colony order names its ship, its planet, or both.
struct ColonyOrder {
  int Ship = 0;
  int Planet = 0;
};
// The order made whole: a planet found from the ship (where it lies or its
// fleet orbits), or a ship found from the planet (race r's first colony
// ship there). What cannot be found stays 0.
ColonyOrder CompleteColonyOrder(const Game& g, int r, int ship, int planet);
// Race r settles planet p with colony ship s. The ship is used up; its
// colony modules become the colony's first buildings. Refused, with nothing
// founded, when the empire has too few building slots left for them.
Outcome ColonisePlanet(Game& g, int r, int s, int p);

}  // namespace astrel
