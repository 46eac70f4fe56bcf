#include "rules/designs.hpp"
#include "state/game.hpp"

namespace astrel {

void ComputeDesignFigures(Game&, int, int) {}
void RefreshDesignFigures(Game&, int, int) {}
int BuildComponentSummary(Game&, int race, int) { return race; }

}  // namespace astrel
