#pragma once
// The combat display's particles: slots 1 .. ParticleCount - 1 of
// ParticleLife and Particles hold the living ones in the order they were
// added, ParticleLife(ParticleCount) is 0 as the list's end mark, and a
// count of 0 is the empty list. The list never takes more slots than the
// arrays have: a particle for a full list is not added.
namespace astrel {

struct Game;

// The highest slot the arrays have (0 while the combat screen is not shown).
int LastParticleSlot(const Game& g);
// A particle at (x, y) for ten frames, unless the list is full.
void AddParticle(Game& g, long long x, long long y);
// Every particle loses one frame of life; those that reach 0 leave the list
// and the others close up behind them, keeping their order.
void AgeParticles(Game& g);
// The marker of every living particle inside the drawn range, on the back
// buffer.
void DrawParticles(Game& g);

}  // namespace astrel
