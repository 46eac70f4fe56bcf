#include "rules/research.hpp"

#include "state/game.hpp"

namespace astrel {

Long TechLevelCost(int level) { return static_cast<Long>((level - 1) * (level - 1) * 1000); }
void AdvanceResearch(Game&) {}
void RebuildResearchLists(Game&) {}

}  // namespace astrel
