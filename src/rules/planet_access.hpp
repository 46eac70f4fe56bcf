#pragma once
// Small lookups the planet rules share, each keeping its index inside the
// arrays whatever the records hold.
#include <array>
#include <span>

#include "rules/economy.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

// The true owner of planet p, 0 when it has none (or names no race).
inline int OwnerOf(const Game& g, int p) {
  if (!IsPlanet(g, p)) return 0;
  const int owner = g.Planets[p].Owner[0];
  return owner >= 1 && owner <= kMaxRaces ? owner : 0;
}

inline bool IsGridCell(int x, int y) { return x >= 1 && x <= kGridSize && y >= 1 && y <= kGridSize; }

// The building slot the grid of planet p names at (x, y); 0 for an empty or
// unusable cell.
inline int BuildingAt(const Game& g, int p, int x, int y) {
  if (!IsPlanet(g, p) || !IsGridCell(x, y)) return 0;
  const int entry = g.Planets[p].BuildingGrid[x][y];
  return entry >= 1 && entry <= kMaxBuildingSlots ? entry : 0;
}

inline bool IsSlot(int b) { return b >= 1 && b <= kMaxBuildingSlots; }

// The lowest building slot not in use, 0 when the empire has none left.
inline int FreeBuildingSlot(const Game& g) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (!g.PlanetBuildings[b].InUse) return b;
  }
  return 0;
}

inline bool SlotOnPlanet(const Game& g, int b, int p) {
  return IsSlot(b) && g.PlanetBuildings[b].InUse && g.PlanetBuildings[b].PlanetId == p;
}

inline constexpr auto kEveryBuildingSlot = [] {
  std::array<int, kMaxBuildingSlots> slots{};
  for (int b = 1; b <= kMaxBuildingSlots; ++b) slots[static_cast<std::size_t>(b - 1)] = b;
  return slots;
}();

// The slots that may be on planet p, in slot order: within the end of turn
// the slots it had as the turn began, else every slot. Each may have been
// given up since, so the caller still asks SlotOnPlanet (or the like).
inline std::span<const int> SlotsMaybeOn(const Game& g, int p) {
  const TurnLookups& index = g.TurnIndex;
  if (index.Active && p >= 0 && p < static_cast<int>(index.SlotsOf.size()))
    return index.SlotsOf[static_cast<std::size_t>(p)];
  return kEveryBuildingSlot;
}

// A slot with a task: under construction, or queued for repair, upgrade or
// clearing.
inline bool HasWork(const PlanetBuilding& slot) { return slot.Building || slot.NeedsWork; }

inline bool IsRubble(const PlanetBuilding& slot) {
  return slot.NeedsWork && slot.BuildingId == kRubbleBuilding;
}

}  // namespace astrel
