#include "rules/designs.hpp"
#include "state/game.hpp"

namespace astrel {

std::string ComponentTypeName(Game&) { return ""; }
std::string SlotRowName(Game&, int) { return ""; }
bool SlotRowAccepts(Game&, int) { return false; }
bool ComponentInSubType(Game&, int) { return false; }

}  // namespace astrel
