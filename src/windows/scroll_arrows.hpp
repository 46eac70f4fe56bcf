#pragma once
// The list arrows of the screens and windows, one table per screen or
// window: each arrow moves one scroll number of the game one way. Held, an
// arrow steps every tick; let go on it, it steps once more.
#include <span>

#include "basic/types.hpp"

namespace astrel {

struct Game;

// A step "by the button": 1 for the left button, 2 for the right, so the
// right button scrolls twice as fast (and 0 once the button is up).
inline constexpr int kStepByButton = -1;

// The scroll number an arrow moves: a member of Game, or one inside a
// screen's own state, named as
// ScrollField::In<&Game::FleetScreen, &FleetScreenState::ShipListScroll>().
class ScrollField {
 public:
  constexpr ScrollField(Integer Game::*member) : member_(member) {}
  template <auto State, auto Field>
  static constexpr ScrollField In() {
    return ScrollField(+[](Game& g) -> Integer& { return (g.*State).*Field; });
  }
  Integer& Of(Game& g) const;

 private:
  constexpr explicit ScrollField(Integer& (*reach)(Game&)) : reach_(reach) {}
  Integer Game::*member_ = nullptr;
  Integer& (*reach_)(Game&) = nullptr;
};

struct ScrollArrow {
  int Id;                  // its hot area
  ScrollField Scroll;      // the scroll number it moves
  int Direction;           // +1 down the list, -1 up
  int HeldStep = kStepByButton;  // each tick while held; 0 for none
  int ReleaseStep = 1;           // once when let go on it
};

// Steps the arrow `id` of `arrows` held down; false when `id` is none of them.
bool HoldScrollArrow(Game& g, std::span<const ScrollArrow> arrows, int id);
// Steps the arrow `id` of `arrows` let go on; false when `id` is none of them.
bool ReleaseScrollArrow(Game& g, std::span<const ScrollArrow> arrows, int id);

}  // namespace astrel
