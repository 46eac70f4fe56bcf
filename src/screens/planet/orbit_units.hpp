#pragma once
// The defence markers that circle the planet: one per defence counted in
// the planet's stock, flying out from the building that holds it.
namespace astrel {

struct Game;
struct OrbitUnit;

// Draws the markers of sub-type 1 where they are.
void DrawOrbitUnits(Game& g);
// After each frame that drew them: counts the frame, tops the markers up
// every twelfth one and moves them all one pixel along their loop.
void StepOrbitUnits(Game& g);

// Up to `count` new markers of defence sub-type k, one for each building of
// the planet that holds that sub-type, in slot order.
void AddOrbitUnits(Game& g, int k, int count);

// True while markers circle the planet or are due to fly out: the screen
// then changes with every frame.
bool PlanetShowsMarkers(const Game& g);

// One pixel along the loop around a planet of size s.
void MoveOrbitUnit(OrbitUnit& unit, int size);

}  // namespace astrel
