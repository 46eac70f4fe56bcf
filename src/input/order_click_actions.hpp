#pragma once
// The release actions that give orders on the planet, fleet, research and
// design screens and in their pop-up windows.
namespace astrel {

struct Game;

// Runs the release action of `id` when it is one of these; false otherwise.
// `earlierHotIndex` is HotIndex as the hit test before this release left it:
// the grid and the work buttons act only on the cell or button found then.
bool RunOrderReleaseAction(Game& g, int id, int earlierHotIndex);

}  // namespace astrel
