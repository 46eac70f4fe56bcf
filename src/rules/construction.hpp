#pragma once
// The construction queue of each planet: new buildings, upgrades, repairs and
// the clearing of rubble, worked a few tasks at a time every turn.
namespace astrel {

struct Game;

// A task newly queued and not yet given its place.
inline constexpr int kUnnumberedTask = 999;

struct TaskEstimate {
  int Percent;
  int TurnsLeft;
};

void AdvanceConstruction(Game& g, int p);
void MarkDamagedBuildings(Game& g);
void RenumberQueue(Game& g, int p);
void RenumberAllQueues(Game& g);
// Percent done and turns left of the task on slot b of planet p; leaves the
// building row of b's own type loaded.
TaskEstimate TaskProgress(Game& g, int p, int b);

}  // namespace astrel
