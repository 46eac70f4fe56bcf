#include "screens/combat/combat_screen.hpp"

#include "draw/background.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void EnterCombatScreen(Game& g) {
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kCombatScreen);
  CloseWindow(g);
  g.ParticleLife.assign(kParticles + 1, 0);
  g.Particles.assign(kParticles + 1, Particle{});
  g.ParticleCount = 0;
}

void LeaveCombatScreen(Game& g) {
  g.ParticleLife.assign(1, 0);
  g.Particles.assign(1, Particle{});
  g.ParticleCount = 0;
}

}  // namespace

// The combat screen has no hot areas: it only shows its display.
const ScreenTable kCombatScreenTable = {
    .Enter = EnterCombatScreen,
    .Leave = LeaveCombatScreen,
};

}  // namespace astrel
