#pragma once
// A bare research screen without the data set: the player's allocations
// set by hand and the pointer moved in canvas pixels, the numbers the
// screen's hot areas are given in.
#include <array>

#include "input/mouse_dispatch.hpp"
#include "basic/numbers.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"
#include "support/pointer.hpp"

namespace astrel::testing_research {

// Panel origins of the five fields.
inline int OriginX(int k) { return research_layout::kPanels[k].X; }
inline int OriginY(int k) { return research_layout::kPanels[k].Y; }

// On the research screen as entering it leaves it: no handle held, no
// bubbles; every field at level 1 with 20 % and no stock.
inline void OpenResearchScreen(Game& g) {
  g.CurrentScreen = kResearchScreen;
  g.ResearchScreen.Bubbles.assign(kBubbleSlots + 1, std::array<Integer, 5>{});
  g.ResearchScreen.SavedAllocation.assign(kResearchFields + 1, 0);
  g.ResearchScreen.SavedAllocation[0] = BoolToInteger(true);
  for (int k = 1; k <= kResearchFields; ++k) {
    g.Races[1].TechLevel[k] = 1;
    g.Races[1].ResearchAllocation[k] = 20;
  }
}

inline void SetAllocations(Game& g, const std::array<int, 5>& five) {
  for (int k = 1; k <= kResearchFields; ++k) g.Races[1].ResearchAllocation[k] = static_cast<Integer>(five[k - 1]);
}

inline std::array<int, 5> Allocations(const Game& g) {
  std::array<int, 5> five{};
  for (int k = 1; k <= kResearchFields; ++k) five[k - 1] = g.Races[1].ResearchAllocation[k];
  return five;
}

using testing::Click;
using testing::HoldAt;
using testing::PointAt;
using testing::Press;
using testing::Release;

// The middle of field k's handle and of its lock box, on the canvas.
inline long HandleX(const Game& g, int k) { return OriginX(k) + g.Races[1].ResearchAllocation[k] + 27; }
inline long SliderY(int k) { return OriginY(k) + 179; }
inline long LockX(int k) { return OriginX(k) + 14; }
inline long LockY(int k) { return OriginY(k) + 177; }

}  // namespace astrel::testing_research
