#pragma once
// The pick window: a click on the map met several objects, and the player
// chooses one by letting the button go over its row.
#include <string>
#include <vector>

#include "windows/window_table.hpp"

namespace astrel {

extern const WindowTable kPickWindowTable;

struct Game;

// Rows shown at once; more entries bring the scroll arrows.
inline constexpr int kPickRows = 10;

struct PickEntry {
  bool IsPlanet;
  int Index;  // planet or fleet
};

// The planet under the click (when there was one) and then the fleets.
std::vector<PickEntry> PickEntries(const Game& g);
std::string PickTitle(const Game& g);

void DrawPickWindow(Game& g);
// kHotPickScrollUp/Down on a shown arrow, 0 elsewhere in the arrow column,
// else kHotPickRow: a row selects its object (HotIndex = the object), off
// the rows the map selection clears.
int PickWindowHitTest(Game& g);

}  // namespace astrel
