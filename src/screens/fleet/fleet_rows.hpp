#pragma once
// The rows of the fleet screen's middle list, enumerated once: the ships of
// a fleet, or at a planet its yards, its orbital buildings and then the
// loose ships the player has seen this turn.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace astrel {

struct Game;

enum class RowKind { Yard, Orbital, Ship };

struct Row {
  RowKind Kind;
  int Index;  // building slot or ship slot
};

// The rows of a fleet (subject > 0) or of a planet (subject < 0), in order;
// only the first `most` of them when there are more.
std::vector<Row> ListRows(Game& g, int subject, std::size_t most = SIZE_MAX);
// The ship on row r (1..) of the list of MapFleet; 0 for no ship.
int ShipOfRow(Game& g, int r);

}  // namespace astrel
