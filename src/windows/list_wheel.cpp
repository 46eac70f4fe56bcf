#include "windows/list_wheel.hpp"

#include <algorithm>
#include <cstdlib>

#include "basic/scroll_step.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// A fast spin of the wheel can report many notches at once; no list is
// longer than this many rows.
constexpr int kMostNotches = 200;

const ScrollArrow* FindArrow(std::span<const ScrollArrow> arrows, int id) {
  for (const ScrollArrow& arrow : arrows)
    if (arrow.Id == id) return &arrow;
  return nullptr;
}

}  // namespace

bool ArrowPressable(Game& g, int (*hitTest)(Game&), int id, int x, int y) {
  const Long mouseX = g.MouseX, mouseY = g.MouseY;
  const Integer hotIndex = g.HotIndex;
  g.MouseX = x;
  g.MouseY = y;
  const int hit = hitTest(g);
  g.MouseX = mouseX;
  g.MouseY = mouseY;
  g.HotIndex = hotIndex;
  return hit == id;
}

namespace {

// One step of an arrow: what a click on it moves, at least one row.
int OneStep(const ScrollArrow& arrow) { return arrow.ReleaseStep > 0 ? arrow.ReleaseStep : 1; }

}  // namespace

bool WheelScrollList(Game& g, std::span<const WheelList> lists, std::span<const ScrollArrow> arrows,
                     int (*hitTest)(Game&), int notches, void (*redraw)(Game&)) {
  if (hitTest == nullptr) return false;
  for (const WheelList& list : lists) {
    if (!list.Area.Contains(g.MouseX, g.MouseY)) continue;
    const bool up = notches > 0;
    const int id = up ? list.UpId : list.DownId;
    const int x = up ? list.UpX : list.DownX;
    const int y = up ? list.UpY : list.DownY;
    const ScrollArrow* arrow = FindArrow(arrows, id);
    if (arrow == nullptr) return true;
    const int count = std::min(std::abs(notches), kMostNotches) * std::max(list.StepsPerNotch, 1);
    for (int i = 0; i < count && ArrowPressable(g, hitTest, id, x, y); ++i) {
      StepScroll(arrow->Scroll.Of(g), arrow->Direction * OneStep(*arrow));
      if (redraw != nullptr) redraw(g);
    }
    return true;
  }
  return false;
}

}  // namespace astrel
