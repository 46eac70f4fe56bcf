/*
 * Finds the research control under the pointer and stores its field in HotIndex, which the drawing
 * and the press and release handlers read. When nothing is hit, HotIndex keeps its old value.
 */
#include "screens/research/research_hit_test.hpp"

#include "screens/research/research_layout.hpp"
#include "screens/research/research_slider.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

using namespace research_layout;

int FieldHit(const Game& g, int k, long x, long y) {
  const FieldPanel& panel = kPanels[k];
  const Race& player = g.Races[kPlayerRace];
  if (kLockBoxHit.Moved(panel.X, panel.Y).Contains(x, y)) return kHotResearchLock;
  // A locked field answers on its lock box alone, so it can be unlocked but neither dragged nor
  // stepped.
  if (player.ResearchLocked[k]) return kHotNone;
  const int a = player.ResearchAllocation[k];
  // The handle must be tested before the area right of it, for both begin at the same x: at a
  // share of 40 each starts 56 pixels from the origin.
  if (HandleHit(a).Moved(panel.X, panel.Y).Contains(x, y)) return kHotResearchSlider;
  if (SliderLess(a).Moved(panel.X, panel.Y).Contains(x, y)) return kHotResearchLess;
  if (SliderMore(a).Moved(panel.X, panel.Y).Contains(x, y)) return kHotResearchMore;
  return kHotNone;
}

}  // namespace

int ResearchHitTest(Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  const bool held = SliderHeld(g) && g.HotIndex >= 1 && g.HotIndex <= kResearchFields;
  const int first = held ? g.HotIndex : 1;
  const int last = held ? g.HotIndex : kResearchFields;
  for (int k = first; k <= last; ++k) {
    const int id = FieldHit(g, k, x, y);
    if (id != kHotNone) {
      g.HotIndex = static_cast<Integer>(k);
      return id;
    }
  }
  return kHotNone;
}

}  // namespace astrel
