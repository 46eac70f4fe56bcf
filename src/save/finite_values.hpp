#pragma once
// A fraction that is no number (NaN) or is infinite has no JSON number: a
// save holding one could not be read back. The save is refused instead,
// naming the field, so that no save is ever reported written that cannot
// be loaded.
namespace astrel {

struct Game;

// Throws SaveError ("PlanetBuildings/17/Progress: ...") at the first
// saved fraction of g that is not finite.
void RefuseNonFiniteValues(const Game& g);

}  // namespace astrel
