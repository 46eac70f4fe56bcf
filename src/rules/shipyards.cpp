#include "rules/shipyards.hpp"

#include "state/game.hpp"

namespace astrel {

void AdvanceShipyards(Game&, int) {}
int YardProduction(Game&, int) { return 0; }
bool LaunchShip(Game&, int, int) { return false; }
void RefreshShips(Game&) {}
void CheckColonyShips(Game&) {}
void TidyShipyardQueue(Game&) {}
bool IsShipyard(Game&, int) { return false; }
int NthShipyard(Game&, int, int) { return 0; }

}  // namespace astrel
