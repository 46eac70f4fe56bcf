#pragma once
// Shipyards and ships in the turn: yard production into the ordered ships,
// launching them, keeping every ship's figures those of its design, what
// ships lying at planets see, colony marks, and the tidy shipyard queue.
namespace astrel {

struct Game;

// Puts the production of planet p's shipyards into their orders and
// launches the ships that are paid for.
void AdvanceShipyards(Game& g, int p);
// Production the shipyard standing in building slot b adds to each order.
int YardProduction(Game& g, int b);
// A new ship of race o at planet p from the design figures in ship slot 0;
// false when every ship slot is taken.
bool LaunchShip(Game& g, int o, int p);
// Design counts, ship figures, and the sightings and surveys of ships at planets.
void RefreshShips(Game& g);
// Which planets a colony ship could settle now, and which ships could.
void CheckColonyShips(Game& g);
// Drops finished orders and makes one sorting pass by planet and yard.
void TidyShipyardQueue(Game& g);
// Planet p's yard task follows the orders waiting at its yards: the design
// of the first of them, or none when no order waits, so that the next
// order starts the yards again. A yard busy repairing keeps its task.
void SettleYardTask(Game& g, int p);
// The orders the shipyard queue holds: its header's count, never more than
// the queue has room for.
int ShipyardOrderCount(const Game& g);

// True when building slot b is in use and its building type is a shipyard.
bool IsShipyard(Game& g, int b);
// True when building slot b is in use and holds an orbital building that
// is no shipyard (the fleet screen lists these after the yards).
bool IsOrbitalBuilding(Game& g, int b);
// The building slot of the n-th shipyard (n from 1) on planet p, in slot
// order; 0 when p has fewer.
int NthShipyard(Game& g, int p, int n);

}  // namespace astrel
