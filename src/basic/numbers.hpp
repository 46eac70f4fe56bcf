#pragma once
// The game's number conversions: every float-to-whole conversion and every
// wrapping Integer/Long sum goes through these, so two runs fed the same
// clicks reach the same records.
#include <cstdint>

#include "basic/types.hpp"

namespace astrel {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). A result beyond the width wraps around it, as the game's
// sums always have; NaN and infinities give 0.
Integer CInt(double value);
Long CLng(double value);

// The same rounding, but a result beyond the width stops at the width's
// limit instead of wrapping (NaN gives 0). For the few sums of the rules
// whose wrap-around would turn a large stock, output or cost negative.
Integer SaturatedCInt(double value);
Long SaturatedCLng(double value);

// Floor (Int(-1.5) = -2) and truncation toward zero (Fix(-1.5) = -1).
double Int(double value);
double Fix(double value);

// Wrapping whole-number arithmetic: `a = WrapInteger(a + b)` keeps the
// low 16 (or 32) bits, two's complement.
constexpr Integer WrapInteger(long long value) {
  return static_cast<Integer>(static_cast<std::uint16_t>(static_cast<unsigned long long>(value)));
}
constexpr Long WrapLong(long long value) {
  return static_cast<Long>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// Whole-number sums that stop at the width's limits.
constexpr Integer SaturatedInteger(long long value) {
  return static_cast<Integer>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}
constexpr Long SaturatedLong(long long value) {
  return static_cast<Long>(value > 2147483647LL ? 2147483647LL : value < -2147483648LL ? -2147483648LL : value);
}

// True stored into an Integer is -1, False is 0.
constexpr Integer BoolToInteger(bool value) { return value ? Integer{-1} : Integer{0}; }

}  // namespace astrel
