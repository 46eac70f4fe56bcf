/*
 * Moves the point one step and then turns its heading, in that order, because the turn judges
 * sides by the step just taken.
 */
#include "screens/combat/mover.hpp"

#include <cmath>

#include "screens/combat/combat_layout.hpp"
#include "state/game.hpp"

namespace astrel {

void MoveMover(Game& g) {
  g.CombatScreen.MoverDX = g.CombatScreen.MoverSpeed * std::cos(g.CombatScreen.MoverAngle);
  g.CombatScreen.MoverDY = g.CombatScreen.MoverSpeed * std::sin(g.CombatScreen.MoverAngle);
  g.CombatScreen.MoverX += g.CombatScreen.MoverDX;
  g.CombatScreen.MoverY += g.CombatScreen.MoverDY;
}

void SteerMover(Game& g, double targetX, double targetY) {
  // From (0, 0) at angle 0 with speed 0.5 and target (280, 280), side is -280 * 0.5 = -140, so the
  // angle grows and the heading swings toward larger y. At exactly 0 the heading stays.
  const double side = (g.CombatScreen.MoverY - targetY) * g.CombatScreen.MoverDX + (targetX - g.CombatScreen.MoverX) * g.CombatScreen.MoverDY;
  if (side > 0) g.CombatScreen.MoverAngle -= g.CombatScreen.TurnRate;
  if (side < 0) g.CombatScreen.MoverAngle += g.CombatScreen.TurnRate;
  if (g.CombatScreen.MoverAngle > combat::kFullTurn) g.CombatScreen.MoverAngle -= combat::kFullTurn;
  if (g.CombatScreen.MoverAngle < 0) g.CombatScreen.MoverAngle += combat::kFullTurn;
}

}  // namespace astrel
