#pragma once
// Founding a colony with a colony ship.
namespace astrel {

struct Game;

// Race r settles ColonyPlanet with ColonyShip, finding whichever of the two
// is 0 from the other. The ship is used up; its colony modules become the
// colony's first buildings.
void ColonisePlanet(Game& g, int r);

}  // namespace astrel
