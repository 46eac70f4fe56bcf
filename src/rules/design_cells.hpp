#pragma once
// Shared by the design rules: finding a design and reading its cells without
// ever leaving the arrays, whatever a record holds.
#include <algorithm>

#include "data/loaders.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel::design_detail {

inline ShipDesign* DesignAt(Game& g, int race, int slot) {
  if (race < 0 || race > kMaxRaces || slot < 0 || slot > kDesignSlots) return nullptr;
  return &g.ShipDesigns[race][slot];
}

// The player's design in slot 1..kDesignSlots.
inline ShipDesign* PlayerDesign(Game& g, int slot) {
  if (slot < 1 || slot > kDesignSlots) return nullptr;
  return &g.ShipDesigns[kPlayerRace][slot];
}

// Cells of a row that count, 0..20.
inline int CountedCells(const ShipDesign& d, int row) {
  if (row < 1 || row > kSlotRows) return 0;
  return std::clamp<int>(d.Slots[row], 0, kSlotCells);
}

// Loads a component into ComponentRow; an ID that names no component of the
// data set loads nothing and is treated as an empty cell.
inline bool LoadKnownComponent(Game& g, int id) {
  if (id < 1 || id > g.ComponentCount) return false;
  LoadComponent(g, id);
  return true;
}

}  // namespace astrel::design_detail
