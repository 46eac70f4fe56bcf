#include "rules/colonise.hpp"

#include "state/game.hpp"

namespace astrel {

void ColonisePlanet(Game&, int) {}

}  // namespace astrel
