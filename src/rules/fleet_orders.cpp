#include "rules/fleet_orders.hpp"

#include "state/game.hpp"

namespace astrel {

void SendFleetOrder(Game&, int, int) {}
void NewFleet(Game&, int, int) {}
int ShipOfRow(Game&, int) { return 0; }
void MoveShipsToPlanet(Game&, int) {}
void MoveShipsToFleet(Game&, int) {}
void AddBuildOrder(Game&, int) {}
YardOrderEstimate YardOrderProgress(Game&, int) { return {0, 0}; }

}  // namespace astrel
