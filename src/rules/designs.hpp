#pragma once
// Ship designs: the figures of a design, its component list, the slot rows
// and what they accept, and the player's edits with their refusals.
#include <string>

#include "rules/outcome.hpp"

namespace astrel {

struct Game;

// Where a dragged component is let go on a design.
enum class DropTarget { Elsewhere, SlotRow, MaterialBox };

// ---- Figures (design_figures.cpp) ---------------------------------------
// Figures of race's design in slot into ship slot 0, with the design's
// validation messages; nothing when slot 0 already holds them.
void ComputeDesignFigures(Game& g, int race, int slot);
// Forces the figures to be worked out afresh.
void RefreshDesignFigures(Game& g, int race, int slot);
// Component list of ship's design (ship > 0, owned by race); any other ship
// number clears the list. Returns the race whose design was listed.
int BuildComponentSummary(Game& g, int race, int ship);
// Component list of race's design in slot; returns race.
int BuildDesignSummary(Game& g, int race, int slot);
void ClearComponentSummary(Game& g);

// ---- Slot rows and component kinds (design_slots.cpp) -------------------
// These describe the component in ComponentRow.
std::string ComponentTypeName(Game& g);
std::string SlotRowName(Game& g, int row);
bool SlotRowAccepts(Game& g, int row);
bool ComponentInSubType(Game& g, int subType);

// ---- Edits of the player's designs (design_edits.cpp) -------------------
// The player's design in slot takes the component into a slot row or as its
// material; refused with the reason when the design or the place cannot
// take it.
Outcome DropComponent(Game& g, int slot, int component, DropTarget target, int row);
// The component leaves slot row `row` of the player's design in slot.
void PickUpComponent(Game& g, int slot, int component, int row);
// Closes gaps in slot rows; slot or row 0 means every design of every race.
void PackSlotRows(Game& g, int slot, int row);
// The end-of-turn tidy-up: every design of every race, every row.
void PackAllDesigns(Game& g);
// New design of the player's from source (copy keeps the components): its
// slot, or 0 and the refusal when every slot is in use.
struct CreatedDesign {
  int Slot = 0;
  Outcome Result;
};
CreatedDesign CreateDesign(Game& g, bool copy, int source);
// Edits of the player's design in slot.
void SetDesignSize(Game& g, int slot, int size);
void MakeDesignObsolete(Game& g, int slot);
// The design goes and the list closes up behind it; the ships on order of
// it are cancelled, and the ships, orders and yards of the designs that
// move keep naming them.
void DeleteDesign(Game& g, int slot);
void CompactDesignList(Game& g);

}  // namespace astrel
