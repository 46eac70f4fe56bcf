/*
 * Moves a scroll number when its arrow is held or let go: the arrow is looked up by id in the
 * caller's table, and its step, signed by Direction, goes to StepScroll.
 */
#include "windows/scroll_arrows.hpp"

#include "basic/scroll_step.hpp"
#include "state/game.hpp"

namespace astrel {

Integer& ScrollField::Of(Game& g) const { return reach_ != nullptr ? reach_(g) : g.*member_; }

namespace {

const ScrollArrow* FindArrow(std::span<const ScrollArrow> arrows, int id) {
  for (const ScrollArrow& arrow : arrows)
    if (arrow.Id == id) return &arrow;
  return nullptr;
}

void Step(Game& g, const ScrollArrow& arrow, int step) {
  // With the right button held on a down arrow this gives 2, so the list moves by +2.
  const int by = step == kStepByButton ? g.MouseButton : step;
  StepScroll(arrow.Scroll.Of(g), arrow.Direction * by);
}

}  // namespace

bool HoldScrollArrow(Game& g, std::span<const ScrollArrow> arrows, int id) {
  const ScrollArrow* arrow = FindArrow(arrows, id);
  if (arrow == nullptr) return false;
  // A HeldStep of 0 moves nothing, yet the id still counts as handled.
  if (arrow->HeldStep != 0) Step(g, *arrow, arrow->HeldStep);
  return true;
}

bool ReleaseScrollArrow(Game& g, std::span<const ScrollArrow> arrows, int id) {
  const ScrollArrow* arrow = FindArrow(arrows, id);
  if (arrow == nullptr) return false;
  Step(g, *arrow, arrow->ReleaseStep);
  return true;
}

}  // namespace astrel
