/*
 * Finds the button by dividing the pointer's x by a fixed button width.
 */
#include "input/menu_bar.hpp"

#include "state/hot_areas.hpp"
#include "state/game.hpp"

namespace astrel {

int MenuBarHitTest(const Game& g) {
  constexpr long kBarHeight = 18;
  constexpr long kButtonWidth = 66;
  constexpr long kButtons = 8;
  constexpr long kEndOfTurnLeft = 574;
  if (g.MouseY >= kBarHeight) return kHotNone;
  const long x = g.MouseX;
  if (x < kButtonWidth) return kHotStarMapButton;  // also left of the canvas
  // x = 140 gives 140 / 66 + 1 = 3. The eighth button ends at 527, and 528..573 hits nothing.
  if (x < kButtonWidth * kButtons) return static_cast<int>(x / kButtonWidth) + 1;
  if (x >= kEndOfTurnLeft) return kHotEndOfTurn;
  return kHotNone;
}

}  // namespace astrel
