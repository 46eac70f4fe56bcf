#include "rules/construction.hpp"

#include "state/game.hpp"

namespace astrel {

void AdvanceConstruction(Game&, int) {}
void MarkDamagedBuildings(Game&) {}
void RenumberQueue(Game&, int) {}
void RenumberAllQueues(Game&) {}
TaskEstimate TaskProgress(Game&, int, int) { return {0, 0}; }

}  // namespace astrel
