#pragma once
// What the pointer is over on the fleet screen.
namespace astrel {

struct Game;

// The hot area under the pointer (canvas pixels), 0 for none; sets HotIndex
// for the design rows and the queue arrows of the shipyard panel. The rows
// of the lists are those found under the pointer by the last frame.
int FleetScreenHitTest(Game& g);

}  // namespace astrel
