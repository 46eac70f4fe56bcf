/*
 * Turns a press and drag on a research handle into allocation changes that can still be taken
 * back. HoldSlider copies the player's allocations into SavedAllocation, DragSlider sets the held
 * field from the pointer or writes the copy back, and ReleaseSlider ends the hold. Element 0 of
 * that vector is the state flag, 0 while a copy is held, and the fields follow from 1.
 */
#include "screens/research/research_slider.hpp"

#include <algorithm>

#include "basic/numbers.hpp"
#include "rules/research_allocation.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

constexpr std::size_t kSavedSize = kResearchFields + 1;

bool IsField(int k) { return k >= 1 && k <= kResearchFields; }

void RestoreAllocations(Game& g) {
  for (int k = 1; k <= kResearchFields; ++k) {
    g.Races[kPlayerRace].ResearchAllocation[k] = g.ResearchScreen.SavedAllocation[static_cast<std::size_t>(k)];
  }
}

}  // namespace

// The size is tested before element 0 is read, so an empty vector counts as not held.
bool SliderHeld(const Game& g) {
  return g.PressedArea == kHotResearchSlider && g.ResearchScreen.SavedAllocation.size() >= kSavedSize &&
         g.ResearchScreen.SavedAllocation[0] == 0;
}

void HoldSlider(Game& g) {
  std::vector<Integer>& saved = g.ResearchScreen.SavedAllocation;
  // A second press while a handle is held keeps what the first one kept.
  if (saved.size() < kSavedSize || saved[0] != BoolToInteger(true)) return;
  for (int k = 1; k <= kResearchFields; ++k) {
    saved[static_cast<std::size_t>(k)] = g.Races[kPlayerRace].ResearchAllocation[k];
  }
  saved[0] = 0;
}

void DragSlider(Game& g) {
  const int k = g.HotIndex;
  if (!SliderHeld(g) || !IsField(k)) return;
  const research_layout::FieldPanel& panel = research_layout::kPanels[k];
  Race& player = g.Races[kPlayerRace];
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  if (research_layout::kSliderZone.Moved(panel.X, panel.Y).Contains(x, y) && !player.ResearchLocked[k]) {
    // One pixel is one point; a pointer past either end gives 0 or 100.
    const long value = x - panel.X - research_layout::kHeldDragOffset;
    SetResearchAllocation(player, k, static_cast<int>(std::clamp(value, 0L, 100L)));
  } else {
    // A locked field lands here too. The hold stays on, so moving back into the zone resumes the
    // drag.
    RestoreAllocations(g);
  }
}

void ReleaseSlider(Game& g) {
  if (g.ResearchScreen.SavedAllocation.size() >= kSavedSize) g.ResearchScreen.SavedAllocation[0] = BoolToInteger(true);
}

}  // namespace astrel
