#pragma once
// The orders given on a planet: what a cell of its grid holds, the buildings
// a cell can take or become, the production queue, demolition and the
// placing of an order. Cells are numbered 1..121 row by row; 0 is no cell.
#include <vector>

#include "basic/types.hpp"
#include "rules/outcome.hpp"

namespace astrel {

struct Game;

// Directions of a move in the production queue.
inline constexpr int kQueueUp = -1;
inline constexpr int kQueueDown = 1;

// What a cell of planet p's grid offers an order.
enum class CellUse {
  Queue,     // no cell, or a cell nothing can stand on: the queue instead
  Build,     // free ground: a new building
  Upgrade,   // a building with no work under way
  WorkSite,  // a building, upgrade or clearing under way
};
CellUse UseOfCell(const Game& g, int p, int cell);

// The building types an order on the cell can name: the types that can be
// built on free ground (of sub-type filter when it is 1 or more), or those
// the building standing there can be upgraded into.
std::vector<Integer> BuildingChoices(Game& g, int p, int cell, int filter);
// Whether the building standing on the cell can be upgraded into anything.
bool CanUpgradeOnCell(Game& g, int p, int cell);
// Whether unique building type k may still be built on planet p.
bool UniqueAllowed(Game& g, int p, int k);

// One task of a planet's production queue as the queue list shows it.
struct QueueRow {
  Integer Building = 0;
  Integer Kind = 0;  // 0 build, 1 upgrade, 2 repair or clearing
  Integer Percent = 0;
  Integer TurnsLeft = 0;
};
// The tasks in queue order, place 1 first.
std::vector<QueueRow> QueueRows(Game& g, int p);
// Moves the task in queue place `place` one place up (kQueueUp) or down.
void MoveQueueTask(Game& g, int p, int place, int direction);

// The first cell of the build order that is free, as an index of BuildOrder.
int FreeBuildOrderCell(Game& g, int p);
// Building type t on the cell, or on the first free site when cell is 0;
// an upgrade when a building stands there. Refused when there is no site
// or no building slot; warned when the planet's power will run short.
Outcome PlaceOrder(Game& g, int p, int cell, int t);
// The finished building on the cell becomes rubble to be cleared; on
// rubble the clearing starts again from nothing. A building still under
// construction is not demolished: its work is stopped instead.
void Demolish(Game& g, int p, int cell);
// Stops the work under way on the cell, and what was put into it is lost:
// a building under construction is taken away and the cell is free again;
// an upgrade, a repair or a clearing is dropped and the building or the
// rubble stays as it was. The queue closes up behind it. False when the
// cell has no work under way.
bool StopWork(Game& g, int p, int cell);

}  // namespace astrel
