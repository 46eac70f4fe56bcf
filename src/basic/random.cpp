#include "basic/random.hpp"

#include <bit>

namespace astrel {

float Rnd(RandomGenerator& generator) {
  constexpr std::uint32_t kMask24 = 0xFFFFFFu;
  // Unsigned arithmetic wraps mod 2^32, a multiple of 2^24, so the mask is
  // all the reduction needed.
  generator.State = (generator.State * 1140671485u + 12820163u) & kMask24;
  return static_cast<float>(generator.State) / 16777216.0f;
}

void Randomize(RandomGenerator& generator, double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  const auto high = static_cast<std::uint32_t>(bits >> 32);
  const std::uint32_t middle = (high ^ (high >> 16)) & 0xFFFFu;
  generator.State = (generator.State & 0xFF0000FFu) | (middle << 8);
}

}  // namespace astrel
