/*
 * Keeps the particles packed at the front of two parallel arrays, so the count alone says where
 * the next one goes and how far a pass must look. Adding writes over the end mark and sets a new
 * one behind it; ageing squeezes out the dead in a single pass. Passes stop at the smaller of the
 * count and the last slot, so they stay inside the arrays even after those have been cut down.
 */
#include "screens/combat/sparks.hpp"

#include <algorithm>
#include <cstddef>

#include "basic/numbers.hpp"
#include "draw/blit.hpp"
#include "screens/combat/combat_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace combat;

namespace {

// The slots a pass over the list may visit: 1 .. this.
int VisitedSlots(const Game& g) { return std::min<int>(g.CombatScreen.ParticleCount, LastParticleSlot(g)); }

}  // namespace

int LastParticleSlot(const Game& g) {
  const std::size_t slots = std::min(g.CombatScreen.ParticleLife.size(), g.CombatScreen.Particles.size());
  return slots == 0 ? 0 : static_cast<int>(slots) - 1;
}

void AddParticle(Game& g, long long x, long long y) {
  // Counts 0 and 1 both mean an empty list and give slot 1; otherwise the particle takes the place
  // of the end mark.
  const int slot = g.CombatScreen.ParticleCount == 0 ? 1 : g.CombatScreen.ParticleCount;
  // The slot after the new particle must still be there for the end mark.
  if (slot < 1 || slot >= LastParticleSlot(g)) return;
  g.CombatScreen.ParticleLife[static_cast<std::size_t>(slot)] = kParticleLife;
  g.CombatScreen.Particles[static_cast<std::size_t>(slot)] = {WrapInteger(x), WrapInteger(y), kParticleKind};
  g.CombatScreen.ParticleCount = static_cast<Integer>(slot + 1);
  g.CombatScreen.ParticleLife[static_cast<std::size_t>(g.CombatScreen.ParticleCount)] = 0;
}

void AgeParticles(Game& g) {
  // Lives 3, 1, 5 with count 4: slot 1 drops to 2, slot 2 dies and becomes the gap, and slot 3
  // moves into it with life 4. The count becomes 3 and slot 3 the new end mark.
  const int last = VisitedSlots(g);
  int gap = 0;  // the first slot free to take a survivor; 0 until one is found
  for (int i = 1; i <= last; ++i) {
    Integer& life = g.CombatScreen.ParticleLife[static_cast<std::size_t>(i)];
    if (gap == 0) {
      if (life == 0) {
        gap = i;  // the end mark: nothing died, nothing moves
        break;
      }
      life = WrapInteger(life - 1);
      if (life == 0) gap = i;
    } else if (life > 1) {
      g.CombatScreen.ParticleLife[static_cast<std::size_t>(gap)] = WrapInteger(life - 1);
      g.CombatScreen.Particles[static_cast<std::size_t>(gap)] = g.CombatScreen.Particles[static_cast<std::size_t>(i)];
      ++gap;
    }
  }
  g.CombatScreen.ParticleCount = static_cast<Integer>(gap);
  if (gap <= LastParticleSlot(g) && !g.CombatScreen.ParticleLife.empty()) g.CombatScreen.ParticleLife[static_cast<std::size_t>(gap)] = 0;
}

void DrawParticles(Game& g) {
  const int last = VisitedSlots(g);
  for (int i = 1; i <= last; ++i) {
    const Particle& p = g.CombatScreen.Particles[static_cast<std::size_t>(i)];
    // The pass can reach the end mark's slot, whose Particles entry may be left over from one that
    // died or moved.
    if (g.CombatScreen.ParticleLife[static_cast<std::size_t>(i)] == 0) continue;
    if (p.X <= 0 || p.X >= kDrawnRight || p.Y <= 0 || p.Y >= kDrawnBottom) continue;
    BlitMasked(g.Screen, p.X, p.Y, kMarkerSize, kMarkerSize, g.Icon16, kMarkerMaskX, kMarkerMaskY, kMarkerSpriteX,
               kMarkerSpriteY);
  }
}

}  // namespace astrel
