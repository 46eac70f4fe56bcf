/*
 * Edits the player's ship designs and keeps the design lists in order. Changes to cells, material
 * or hull are followed by RefreshDesignFigures. Ships, yard orders and planets' yard tasks refer
 * to a design by slot number, so designs change places only through SwapDesignSlots, which
 * renumbers all three. Deleting frees a slot and then closes the gap, so slot numbers held across
 * DeleteDesign or CompactDesignList may no longer name the same design.
 */
#include <utility>

#include "basic/str.hpp"
#include "rules/design_cells.hpp"
#include "rules/designs.hpp"
#include "rules/shipyards.hpp"
#include "state/race_index.hpp"

namespace astrel {

using namespace design_detail;

namespace {

inline constexpr int kTypeMaterial = 0;

// Gaps move to the end of the row; the components keep their order.
void PackRow(ShipDesign& d, int row) {
  auto& cells = d.SlotComponents[row];
  int filled = 0;
  for (int j = 0; j < kSlotCells; ++j) {
    // The write place never runs ahead of the read place, so nothing is lost: 5, 0, 7, 0 becomes
    // 5, 7, 7, 0, and the next loop clears the second 7.
    if (cells[j] != 0) cells[filled++] = cells[j];
  }
  for (int j = filled; j < kSlotCells; ++j) cells[j] = 0;
}

// Ships and shipyard orders name their design by slot, so they follow a
// design that moves.
void SwapDesignSlots(Game& g, int race, int a, int b) {
  std::swap(g.ShipDesigns[race][a], g.ShipDesigns[race][b]);
  // Both directions are handled in one visit per reference. With a = 2 and b = 3, a ship of design
  // 3 becomes 2; the else keeps it from being turned back.
  auto follow = [a, b](Integer& design) {
    if (design == a) {
      design = static_cast<Integer>(b);
    } else if (design == b) {
      design = static_cast<Integer>(a);
    }
  };
  for (int s = 1; s <= kMaxShips; ++s) {
    if (g.Ships[s].InUse && g.Ships[s].Owner == race) follow(g.Ships[s].Design);
  }
  for (std::size_t o = 1; o < g.ShipyardQueue.size(); ++o) {
    ShipyardOrder& order = g.ShipyardQueue[o];
    if (order.InUse && order.Owner == race) follow(order.Design);
  }
  for (std::size_t p = 1; p < g.Planets.size(); ++p) {
    Planet& planet = g.Planets[p];
    if (planet.Owner[0] == race && planet.YardTask[0] > 0) follow(planet.YardTask[0]);
  }
}

}  // namespace

Outcome DropComponent(Game& g, int slot, int component, DropTarget target, int row) {
  ShipDesign* design = PlayerDesign(g, slot);
  if (design == nullptr) return {};
  ShipDesign& d = *design;
  if (!d.Prototype) return Outcome::Refused("This design is in production and can not", "be changed");
  if (target == DropTarget::SlotRow) {
    if (LoadKnownComponent(g, component)) {
      if (!SlotRowAccepts(g, row)) return Outcome::Refused("This component type is not allowed", "in this type of slot.");
      // The first gap is used, so a row holding 7, 0, 3 takes the component in its middle cell. A
      // row without counted cells is refused as full.
      int free = -1;
      for (int j = 0; j < CountedCells(d, row) && free < 0; ++j) {
        if (d.SlotComponents[row][j] == 0) free = j;
      }
      if (free < 0) return Outcome::Refused("There is no more space in this slot", "");
      d.SlotComponents[row][free] = static_cast<Integer>(component);
      RefreshDesignFigures(g, kPlayerRace, slot);
    }
  } else if (target == DropTarget::MaterialBox) {
    if (LoadKnownComponent(g, component)) {
      // ComponentRow describes the dropped component only because LoadKnownComponent has just
      // loaded it.
      if (g.ComponentRow.Type != kTypeMaterial) return Outcome::Refused("Only Materials can be used in the", "material box");
      d.Material = static_cast<Integer>(component);
      RefreshDesignFigures(g, kPlayerRace, slot);
    }
  }
  return {};
}

void PickUpComponent(Game& g, int slot, int component, int row) {
  ShipDesign* design = PlayerDesign(g, slot);
  if (design == nullptr || row < 1 || row > kSlotRows) return;
  ShipDesign& d = *design;
  // One copy is taken out, the first found, and the search covers all kSlotCells cells, not just
  // the counted ones.
  if (d.Slots[row] >= 1) {
    for (int j = 0; j < kSlotCells; ++j) {
      if (d.SlotComponents[row][j] == component) {
        d.SlotComponents[row][j] = 0;
        break;
      }
    }
  }
  PackSlotRows(g, slot, row);
  RefreshDesignFigures(g, kPlayerRace, slot);
}

void PackSlotRows(Game& g, int slot, int row) {
  if (slot > kDesignSlots || row > kSlotRows) return;
  // A 0 for slot or row means all of them and also widens the pass to every race; with both given,
  // only race 1's row is packed.
  const bool everyRace = slot == 0 || row == 0;
  const int lastRace = everyRace ? kMaxRaces : 1;
  const int firstSlot = slot < 1 ? 1 : slot;
  const int lastSlot = slot < 1 ? kDesignSlots : slot;
  const int firstRow = row < 1 ? 1 : row;
  const int lastRow = row < 1 ? kSlotRows : row;
  for (int r = 1; r <= lastRace; ++r) {
    for (int s = firstSlot; s <= lastSlot; ++s) {
      for (int k = firstRow; k <= lastRow; ++k) PackRow(g.ShipDesigns[r][s], k);
    }
  }
}

void PackAllDesigns(Game& g) { PackSlotRows(g, 0, 0); }

CreatedDesign CreateDesign(Game& g, bool copy, int source) {
  auto& designs = g.ShipDesigns[kPlayerRace];
  if (source < 0 || source > kDesignSlots) source = 0;
  int target = 0;
  for (int s = 1; s <= kDesignSlots; ++s) {
    // Without a source the first active design serves as the model, or slot 0 when none is active.
    // With slots 1 to 3 active and 4 free, source becomes 1 and target 4.
    if (source == 0 && designs[s].Active) source = s;
    if (target == 0 && !designs[s].Active) target = s;
  }
  if (target == 0) {
    return {0, Outcome::Refused("All design slots are in use. Delete a", "design to make room for a new one.")};
  }
  ShipDesign& d = designs[target];
  d = designs[source];
  d.Active = true;
  d.Prototype = true;
  d.InService = 0;
  d.Obsolete = false;
  d.Material = 1;
  // A design that is not a copy still keeps the model's hull and slot layout; only its cells are
  // emptied.
  if (!copy) {
    for (int k = 1; k <= kSlotRows; ++k) d.SlotComponents[k].fill(0);
  }
  return {target, {}};
}

void SetDesignSize(Game& g, int slot, int size) {
  ShipDesign* design = PlayerDesign(g, slot);
  // Choosing the size already set skips this block, so the design's name is not replaced by the
  // hull's.
  if (design != nullptr && size >= 0 && size <= kShipSizeCount && design->Size != size) {
    ShipDesign& d = *design;
    d.Size = static_cast<Integer>(size);
    d.BackGround = RTrim(g.ShipSizes[size].Background.Stored());
    for (int t = 1; t <= kShipSizeCount; ++t) {
      const ShipDesign& hull = g.ShipTemplates[kPlayerRace][t];
      if (hull.Size != size) continue;
      for (int k = 1; k <= kSlotRows; ++k) {
        d.Slots[k] = hull.Slots[k];
        d.SlotX[k] = hull.SlotX[k];
        d.SlotY[k] = hull.SlotY[k];
        d.SlotLineType[k] = hull.SlotLineType[k];
        d.SlotLineX[k] = hull.SlotLineX[k];
        d.SlotLineY[k] = hull.SlotLineY[k];
      }
      d.Name = hull.Name;
      break;
    }
  }
  RefreshDesignFigures(g, kPlayerRace, slot);
}

void MakeDesignObsolete(Game& g, int slot) {
  if (ShipDesign* d = PlayerDesign(g, slot)) d->Obsolete = true;
}

void DeleteDesign(Game& g, int slot) {
  ShipDesign* d = PlayerDesign(g, slot);
  if (d == nullptr) return;
  d->Active = false;
  // Nothing can be built of a design that is gone.
  for (std::size_t o = 1; o < g.ShipyardQueue.size(); ++o) {
    ShipyardOrder& order = g.ShipyardQueue[o];
    // Must happen before CompactDesignList, which can move another design into this slot; its
    // orders would then match and be cancelled instead.
    if (order.InUse && order.Owner == kPlayerRace && order.Design == slot) order.InUse = false;
  }
  // The cancelled orders stay in the queue, not in use, until it is next tidied.
  CompactDesignList(g);
  // Comes after the compaction, when the yard tasks already carry their designs' new slot numbers.
  for (int p = 1; p < static_cast<int>(g.Planets.size()); ++p) {
    if (g.Planets[p].Owner[0] == kPlayerRace && g.Planets[p].YardTask[0] > 0) SettleYardTask(g, p);
  }
}

// Swaps neighbours until a pass moves nothing, which keeps the active designs in their order. With
// 1, 3 and 4 active, the first pass moves 3 to 2, the second moves 4 to 3, and the third ends the
// loop.
void CompactDesignList(Game& g) {
  bool moved = true;
  while (moved) {
    moved = false;
    for (int r = 1; r <= kMaxRaces; ++r) {
      for (int i = kDesignSlots; i >= 2; --i) {
        if (!g.ShipDesigns[r][i - 1].Active && g.ShipDesigns[r][i].Active) {
          SwapDesignSlots(g, r, i - 1, i);
          moved = true;
        }
      }
    }
  }
  // The figures on show may belong to a design that has just moved.
  g.Ships[0].FiguresKey = 0;
}

}  // namespace astrel
