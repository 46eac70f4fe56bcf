#pragma once
// What each hot area does when a click on it completes, and on every tick
// while the button is held over it.
namespace astrel {

struct Game;

// The release action of `id`. `earlierHotIndex` is HotIndex as the hit
// test before this release left it; the map objects act only when the
// release finds the same object again.
void RunReleaseAction(Game& g, int id, int earlierHotIndex);
// The held-button action of `id` (the auto-repeat of scroll arrows).
void RunHeldAction(Game& g, int id);

}  // namespace astrel
