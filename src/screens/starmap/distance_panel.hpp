#pragma once
namespace astrel {

struct Game;

// With a fleet in orbit selected and the pointer on another planet: the
// distance and the arrival year of a flight there, with the route drawn on
// the map in green, or in red when the planet is beyond the fleet's range.
void DrawDistancePanel(Game& g);

}  // namespace astrel
