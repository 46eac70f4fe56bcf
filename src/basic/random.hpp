#pragma once
// The game's random numbers: a 24-bit linear congruential generator whose
// state lives with the game, so a run is repeatable from its clicks and clock.
#include <cstdint>

namespace astrel {

struct RandomGenerator {
  // The state every new game starts from: the set-up never reseeds, so the
  // rubble on the planets is the same in every game.
  std::uint32_t State = 327680;
};

// The next number in [0, 1): x = (x * 1140671485 + 12820163) mod 2^24,
// returned as x / 2^24 (exact in a Single).
float Rnd(RandomGenerator& generator);

// Reseeds from a number. The game does this from the clock before each
// redraw and from the current planet while the planet grid is drawn, so the
// grid's scatter stays put from frame to frame. Only the middle 16 bits of
// the state are replaced (from the seed's high word folded onto itself); the
// low byte of the previous state is kept, as the classic generator does.
// The same state and seed always give the same new state.
void Randomize(RandomGenerator& generator, double seed);

}  // namespace astrel
