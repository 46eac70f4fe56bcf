#include "screens/combat/mover.hpp"

#include <cmath>

#include "screens/combat/combat_layout.hpp"
#include "state/game.hpp"

namespace astrel {

void MoveMover(Game& g) {
  g.Combat.MoverDX = g.Combat.MoverSpeed * std::cos(g.Combat.MoverAngle);
  g.Combat.MoverDY = g.Combat.MoverSpeed * std::sin(g.Combat.MoverAngle);
  g.Combat.MoverX += g.Combat.MoverDX;
  g.Combat.MoverY += g.Combat.MoverDY;
}

void SteerMover(Game& g, double targetX, double targetY) {
  const double side = (g.Combat.MoverY - targetY) * g.Combat.MoverDX + (targetX - g.Combat.MoverX) * g.Combat.MoverDY;
  if (side > 0) g.Combat.MoverAngle -= g.Combat.TurnRate;
  if (side < 0) g.Combat.MoverAngle += g.Combat.TurnRate;
  if (g.Combat.MoverAngle > combat::kFullTurn) g.Combat.MoverAngle -= combat::kFullTurn;
  if (g.Combat.MoverAngle < 0) g.Combat.MoverAngle += combat::kFullTurn;
}

}  // namespace astrel
