#pragma once
// The planet's figures as the overview prints them, taken from what the
// player knows: the live values of his own planets, his last survey of the
// others.
#include <string>

#include "basic/types.hpp"

namespace astrel {

struct Game;

struct PlanetViewTexts {
  bool Explored = false;  // race 1 has surveyed the planet
  std::string Owner, Environment, Size;
  std::string Population;
  Single PopulationCap = 0;
  std::string Growth;
  std::string Tasks, MaxTasks;
  std::string Production, Research, Intelligence;
  std::string Income, Maintenance, NetGold;
  std::string PowerUsed, PowerProduced, Pollution;
};

// Which element of the planet's per-race figures the screen shows: 0 for
// the player's own planets, 1 (his survey) for the others.
int ViewIndexOf(const Game& g, int p);

// The texts of CurrentPlanet's element g.PlanetScreen.ViewIndex.
PlanetViewTexts PrepareViewTexts(Game& g);

}  // namespace astrel
