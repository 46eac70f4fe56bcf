#pragma once
// The player's orders to fleets and shipyards: sending a fleet, forming a
// new one, moving ships between fleets and planets, ordering ships at a yard.
#include <optional>
#include <vector>

#include "rules/outcome.hpp"

namespace astrel {

struct Game;

// Planet p chosen for fleet f: sends f there when p lies within its range,
// or cancels f's departure when p is the planet it orbits. Without
// mayDepart only the cancelling is done.
void SendFleetOrder(Game& g, int f, int p, bool mayDepart);
// A new empty fleet of race o in orbit of planet p; refused when no fleet
// slot is free.
Outcome NewFleet(Game& g, int o, int p);
// The ships leave their fleets and lie at planet q.
void MoveShipsToPlanet(Game& g, const std::vector<int>& ships, int q);
// The ships join fleet `fleet`.
void MoveShipsToFleet(Game& g, const std::vector<int>& ships, int fleet);
// Orders a ship of the player's design d at the yard-th yard (1..) of
// planet p.
void AddBuildOrder(Game& g, int p, int yard, int d);
// Moves shipyard order i one place earlier (step -1) or later (+1) among
// the orders of its own yard; the other yards' orders keep their places.
void MoveYardOrder(Game& g, int i, int step);

// Cancels shipyard order i; what was put into it is lost.
void CancelYardOrder(Game& g, int i);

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
