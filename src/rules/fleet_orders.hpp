#pragma once
// The player's orders to fleets and shipyards: sending a fleet, forming a
// new one, moving ships between fleets and planets, ordering ships at a yard.
#include <optional>

namespace astrel {

struct Game;

// A click on planet p while fleet f is selected: sends f there when p lies
// within its range, or cancels f's departure when p is the planet it orbits.
void SendFleetOrder(Game& g, int f, int p);
// A new empty fleet of race o in orbit of planet p; tells the player when
// no fleet slot is free.
void NewFleet(Game& g, int o, int p);
// The ship on row r of the fleet screen's middle list; 0 for no ship.
int ShipOfRow(Game& g, int r);
// The dragged ship rows (DragRow and ShipSelection) dropped on the planet
// row of planet q: the ships leave their fleets and lie at q.
void MoveShipsToPlanet(Game& g, int q);
// The dragged ship rows dropped on the row of fleet fleet: they join it.
void MoveShipsToFleet(Game& g, int fleet);
// Orders a ship of race 1's design d at the ShipRow-th yard of planet p
// (the planet the fleet screen shows).
void AddBuildOrder(Game& g, int p, int d);
// Moves shipyard order i one place earlier (step -1) or later (+1) among
// the orders of its own yard; the other yards' orders keep their places.
void MoveYardOrder(Game& g, int i, int step);

// Build orders in the queue for the yard in building slot b; the yard takes
// new ones while these are fewer than its MaxTasks.
int YardBuildOrders(Game& g, int b);

struct YardOrderEstimate {
  int Percent;
  int TurnsLeft;
};
// How far shipyard order i has come, and the turns still needed; 0 turns
// when the yard makes no progress at all.
YardOrderEstimate YardOrderProgress(Game& g, int i);
// The first order waiting at one of planet p's yards, 0 when there is none.
int FirstYardOrderAt(const Game& g, int p);
// How far that first order has come; nothing when no order waits there.
std::optional<YardOrderEstimate> FirstYardOrderProgress(Game& g, int p);

}  // namespace astrel
