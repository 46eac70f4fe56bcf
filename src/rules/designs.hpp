#pragma once
// Ship designs: the figures of a design, its component list, the slot rows
// and what they accept, and the player's edits with their refusals.
#include <string>

namespace astrel {

struct Game;

// Hot-area ids a dragged component can be dropped on.
inline constexpr int kDropSlotRow = 50;
inline constexpr int kDropMaterialBox = 51;

// ---- Figures (design_figures.cpp) ---------------------------------------
// Figures of race's design in slot into ship slot 0, with the design's
// validation messages; nothing when slot 0 already holds them.
void ComputeDesignFigures(Game& g, int race, int slot);
// Forces the figures to be worked out afresh.
void RefreshDesignFigures(Game& g, int race, int slot);
// Component list of a design: ship -1 the design on show, 0 clears the list,
// > 0 that ship's design. Returns the race whose design was listed.
int BuildComponentSummary(Game& g, int race, int ship);

// ---- Slot rows and component kinds (design_slots.cpp) -------------------
// These describe the component in ComponentRow.
std::string ComponentTypeName(Game& g);
std::string SlotRowName(Game& g, int row);
bool SlotRowAccepts(Game& g, int row);
bool ComponentInSubType(Game& g, int subType);

// ---- Edits of the player's designs (design_edits.cpp) -------------------
void DropComponent(Game& g, int target, int row);
void PickUpComponent(Game& g, int row);
// Closes gaps in slot rows; slot or row 0 means every design of every race.
void PackSlotRows(Game& g, int slot, int row);
// The end-of-turn tidy-up: every design of every race, every row.
void PackAllDesigns(Game& g);
// New design from source (copy keeps the components). Returns the new slot,
// or 0 when every slot is in use (the player is told).
int CreateDesign(Game& g, bool copy, int source);
void SetDesignSize(Game& g, int size);
void MakeDesignObsolete(Game& g);
void DeleteDesign(Game& g);
void CompactDesignList(Game& g);

}  // namespace astrel
