/*
 * Moves a point one step along its heading, then bends the heading toward a target; SteerMover
 * relies on the step MoveMover stored.
 */
#include "screens/combat/mover.hpp"

#include <cmath>

#include "screens/combat/combat_layout.hpp"
#include "state/game.hpp"

namespace astrel {

void MoveMover(Game& g) {
  g.MoverDX = g.MoverSpeed * std::cos(g.MoverAngle);
  g.MoverDY = g.MoverSpeed * std::sin(g.MoverAngle);
  g.MoverX += g.MoverDX;
  g.MoverY += g.MoverDY;
}

void SteerMover(Game& g, double targetX, double targetY) {
  // Heading right (DX 0.5, DY 0) with the target 10 pixels lower gives -5, so the angle grows and
  // the point turns down. Zero, a target straight ahead or behind, leaves the heading alone.
  const double side = (g.MoverY - targetY) * g.MoverDX + (targetX - g.MoverX) * g.MoverDY;
  if (side > 0) g.MoverAngle -= g.TurnRate;
  if (side < 0) g.MoverAngle += g.TurnRate;
  if (g.MoverAngle > combat::kFullTurn) g.MoverAngle -= combat::kFullTurn;
  if (g.MoverAngle < 0) g.MoverAngle += combat::kFullTurn;
}

}  // namespace astrel
