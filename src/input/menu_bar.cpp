#include "input/menu_bar.hpp"

#include "state/hot_areas.hpp"
#include "state/game.hpp"

namespace astrel {

int MenuBarHitTest(const Game& g) {
  constexpr long kBarHeight = 18;
  constexpr long kButtonWidth = 66;
  constexpr long kButtons = 8;
  constexpr long kEndOfTurnLeft = 574;
  // The "?" on the plate between the buttons and END OF TURN.
  constexpr long kHelpMarkLeft = 540, kHelpMarkRight = 561;
  if (g.MouseY >= kBarHeight) return kHotNone;
  const long x = g.MouseX;
  if (x < kButtonWidth) return kHotStarMapButton;  // also left of the canvas
  if (x < kButtonWidth * kButtons) return static_cast<int>(x / kButtonWidth) + 1;
  if (x >= kEndOfTurnLeft) return kHotEndOfTurn;
  if (kHelpMarkLeft <= x && x <= kHelpMarkRight) return kHotHelpButton;
  return kHotNone;
}

}  // namespace astrel
