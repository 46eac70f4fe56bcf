/*
 * Plays the combat display one step per drawn frame. Entering the screen sizes the particle
 * arrays, and leaving cuts them back to one slot that holds no particle. Each frame draws the list
 * as it stands, and the update after it prepares what the next frame shows.
 */
#include "screens/combat/combat_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "screens/combat/combat_layout.hpp"
#include "screens/combat/mover.hpp"
#include "screens/combat/sparks.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {

using namespace combat;

namespace {

void EnterCombatScreen(Game& g) {
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kCombatScreen);
  CloseWindow(g);
  // Slot 0 holds no particle, so kParticles + 1 elements give the slots 1 .. kParticles.
  g.CombatScreen.ParticleLife.assign(kParticles + 1, 0);
  g.CombatScreen.Particles.assign(kParticles + 1, Particle{});
  g.CombatScreen.ParticleCount = 0;
}

void LeaveCombatScreen(Game& g) {
  g.CombatScreen.ParticleLife.assign(1, 0);
  g.CombatScreen.Particles.assign(1, Particle{});
  g.CombatScreen.ParticleCount = 0;
}

void AddFlashes(Game& g) {
  if (g.CombatScreen.ParticleCount >= kFlashesBelow) return;
  const int n = static_cast<int>(Int(Rnd(g) * kFlashesPerFrame));
  for (int i = 0; i < n; ++i) {
    // Two statements, because C++ leaves the order in which arguments are evaluated open; this way
    // x takes the first number.
    const float r1 = Rnd(g);
    const float r2 = Rnd(g);
    AddParticle(g, static_cast<long long>(Int(r1 * kFlashSpread)), static_cast<long long>(Int(r2 * kFlashSpread)));
  }
}

// The ship and its sparks fly all the while the display shows.
bool CombatMoves(const Game&) { return true; }

}  // namespace

void DrawCombatScreen(Game& g) { DrawParticles(g); }

void UpdateCombatDisplay(Game& g) {
  g.CombatScreen.MoverSpeed = kMoverSpeed;
  g.CombatScreen.TurnRate = kTurnRate;
  // Ageing comes first, so a particle added below keeps its full life and is drawn in ten frames,
  // with life 10 down to 1.
  AgeParticles(g);
  AddFlashes(g);
  AddParticle(g, CLng(Int(g.CombatScreen.MoverX)), CLng(Int(g.CombatScreen.MoverY)));  // the trail
  MoveMover(g);
  SteerMover(g, kTargetX, kTargetY);
}

// The combat screen has no hot areas: it only shows its display.
const ScreenTable kCombatScreenTable = {
    .Enter = EnterCombatScreen,
    .Leave = LeaveCombatScreen,
    .Draw = DrawCombatScreen,
    .AfterDraw = UpdateCombatDisplay,
    .MovesByItself = CombatMoves,
};

}  // namespace astrel
