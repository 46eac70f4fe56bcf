#include "screens/research/research_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

constexpr int kPlayer = 1;

void EnterResearchScreen(Game& g) {
  LoadBackground(g, g.Screen, "TestTube.bmp");
  EnterScreen(g, kResearchScreen);
  CloseWindow(g);
  g.Bubbles.assign(kBubbleSlots + 1, std::array<Integer, 5>{});
  g.SavedAllocation.assign(6, 0);
  g.SavedAllocation[0] = -1;  // True: no slider handle is held
}

void LeaveResearchScreen(Game& g) {
  g.Bubbles.clear();
  g.SavedAllocation.clear();
}

// The slider is held from the press to the release; the allocation it
// started from is kept so the drag can be measured against it.
void HoldResearchSlider(Game& g) {
  std::vector<Integer>& saved = g.SavedAllocation;
  if (saved.size() <= static_cast<std::size_t>(kResearchFields) || saved[0] == 0) return;
  for (int field = 1; field <= kResearchFields; ++field) {
    saved[static_cast<std::size_t>(field)] = g.Races[kPlayer].ResearchAllocation[field];
  }
  saved[0] = 0;
}

void PressOnResearchScreen(Game& g, int id) {
  if (id == kHotResearchSlider) HoldResearchSlider(g);
}

bool ReleaseOnResearchScreen(Game& g, int id, int /*earlierHotIndex*/) {
  switch (id) {
    case kHotResearchLock: {
      const int field = g.HotIndex;
      if (field >= 1 && field <= kResearchFields) {
        bool& locked = g.Races[kPlayer].ResearchLocked[static_cast<std::size_t>(field)];
        locked = !locked;
      }
      return true;
    }
    case kHotResearchSlider:
      if (!g.SavedAllocation.empty()) g.SavedAllocation[0] = BoolToInteger(true);
      return true;
    default: return false;
  }
}

}  // namespace

const ScreenTable kResearchScreenTable = {
    .Enter = EnterResearchScreen,
    .Leave = LeaveResearchScreen,
    .Press = PressOnResearchScreen,
    .Release = ReleaseOnResearchScreen,
};

}  // namespace astrel
