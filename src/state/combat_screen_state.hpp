#pragma once
// What the combat display keeps while it shows: its sparks and the mover
// that wanders among them. Game holds it and saves write it; only the
// combat screen's folder names it.
#include <vector>

#include "basic/types.hpp"
#include "state/records.hpp"

namespace astrel {

struct CombatScreenState {
  std::vector<Integer> ParticleLife;  // 0..100 while the combat screen is open
  std::vector<Particle> Particles;
  Integer ParticleCount = 0;
  Double MoverX = 0, MoverY = 0, MoverAngle = 0, MoverSpeed = 0, TurnRate = 0;
  Double MoverDX = 0, MoverDY = 0;
};

}  // namespace astrel
