#pragma once
// The widths the game's records are defined in.
#include <array>
#include <cstdint>

namespace astrel {

using Integer = std::int16_t;  // 16-bit, wraps silently
using Long = std::int32_t;     // 32-bit, wraps silently
using Single = float;
using Double = double;

// A per-race list: element 0 is the true value, element r what race r saw.
template <typename T>
using PerRace = std::array<T, 5>;

}  // namespace astrel
