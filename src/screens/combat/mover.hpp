#pragma once
// The combat display's invisible moving point: it goes MoverSpeed pixels a
// frame along MoverAngle and turns by TurnRate toward its target, so it
// curves in toward the target and circles it. It keeps its place between
// visits to the screen.
namespace astrel {

struct Game;

// One step along the heading; the step is kept in MoverDX, MoverDY.
void MoveMover(Game& g);
// Turns the heading one TurnRate toward (targetX, targetY), by the side the
// target lies on seen along the last step; the angle stays in 0..6.28318.
void SteerMover(Game& g, double targetX, double targetY);

}  // namespace astrel
