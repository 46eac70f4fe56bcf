/*
 * Ties the research screen's callbacks together and sets the order of work in a frame. Lists and
 * panels note the hover, the explanation reads it, and it is then handed on to the hover box. For
 * input, the hit test sets HotIndex, and the press, held and release handlers act on that field; a
 * slider hold begins with a press and ends with a release or a drop. ChangeComing is called before
 * a share or lock is altered by these handlers.
 */
#include "screens/research/research_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "rules/research_allocation.hpp"
#include "screens/research/field_panel.hpp"
#include "screens/research/project_lists.hpp"
#include "screens/research/research_explanation.hpp"
#include "screens/research/research_hover_box.hpp"
#include "screens/research/research_hit_test.hpp"
#include "screens/research/research_layout.hpp"
#include "screens/research/research_slider.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

void EnterResearchScreen(Game& g) {
  LoadBackground(g, g.Screen, "TestTube.bmp");
  EnterScreen(g, kResearchScreen);
  CloseWindow(g);
  g.ResearchScreen.Bubbles.assign(kBubbleSlots + 1, std::array<Integer, 5>{});
  // Elements 1 to 5 belong to the fields, while element 0 is a flag that is true as long as no
  // handle is held.
  g.ResearchScreen.SavedAllocation.assign(kResearchFields + 1, 0);
  g.ResearchScreen.SavedAllocation[0] = BoolToInteger(true);  // no slider handle is held
}

void LeaveResearchScreen(Game& g) {
  g.ResearchScreen.Bubbles.clear();
  g.ResearchScreen.SavedAllocation.clear();
}

void DrawResearchScreen(Game& g) {
  // The lists come first so that a panel's control can replace a project noted under the same
  // pointer, and the explanation comes after both.
  DrawProjectLists(g);
  for (int k = 1; k <= kResearchFields; ++k) DrawFieldPanel(g, k);
  DrawResearchExplanation(g);
  g.Hover.Target = g.ResearchScreen.ResearchHover;
  // Cleared after the copy, so that a next frame with the pointer on nothing does not show this
  // frame's target.
  g.ResearchScreen.ResearchHover = 0;
}

void PressOnResearchScreen(Game& g, int id) {
  if (id == kHotResearchSlider) {
    // Announced once at the press, before the drag starts to move the shares.
    ChangeComing(g, "Research shares");
    HoldSlider(g);
  }
}

// A held handle keeps following the pointer wherever it goes, so that
// leaving the slider can put the allocations back.
void HeldOnResearchScreen(Game& g, int /*id*/) {
  if (SliderHeld(g)) DragSlider(g);
}

void StepAllocation(Game& g, int step) {
  const int field = g.HotIndex;
  // HotIndex is used as an index into the allocations below, so a value outside the fields must
  // stop here.
  if (field < 1 || field > kResearchFields) return;
  ChangeComing(g, "Research shares");
  Race& player = g.Races[kPlayerRace];
  // Passes on the plain sum: a share of 40 becomes 30 for the left side and 50 for the right.
  SetResearchAllocation(player, field, player.ResearchAllocation[field] + step);
}

bool ReleaseOnResearchScreen(Game& g, int id, int /*earlierHotIndex*/) {
  // Letting go of the button ends any hold, whatever it is let go over.
  ReleaseSlider(g);
  switch (id) {
    case kHotResearchLock:
      ChangeComing(g, "Research lock");
      ToggleResearchLock(g.Races[kPlayerRace], g.HotIndex);
      return true;
    // The share was already set during the drag, so the release has nothing left to change and
    // just counts as handled.
    case kHotResearchSlider: return true;
    case kHotResearchLess: StepAllocation(g, -research_layout::kSliderStep); return true;
    case kHotResearchMore: StepAllocation(g, research_layout::kSliderStep); return true;
    default: return false;
  }
}

void DropOnResearchScreen(Game& g, int /*releasedOn*/) { ReleaseSlider(g); }

// The bubbles rise in the tubes all the while the screen shows.
bool BubblesRise(const Game&) { return true; }

}  // namespace

const ScreenTable kResearchScreenTable = {
    .Enter = EnterResearchScreen,
    .Leave = LeaveResearchScreen,
    .Draw = DrawResearchScreen,
    .HitTest = ResearchHitTest,
    .Press = PressOnResearchScreen,
    .Held = HeldOnResearchScreen,
    .Release = ReleaseOnResearchScreen,
    .Drop = DropOnResearchScreen,
    .MovesByItself = BubblesRise,
    .HoverText = ResearchHoverText,
};

}  // namespace astrel
