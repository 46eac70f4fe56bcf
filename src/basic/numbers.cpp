#include "basic/numbers.hpp"

#include <cmath>

namespace astrel {
namespace {

// Rounds to the nearest whole value, halves to even, and reduces it modulo
// 2^32 so that any finite double lands in a range a long long holds exactly.
// std::nearbyint rounds halves to even in the default rounding mode, which
// the game never changes.
long long NearestWrapped(double value) {
  if (!std::isfinite(value)) return 0;
  const double whole = std::nearbyint(value);
  // Within the range of a long long the value converts as it is: its low
  // 32 bits are those of the reduced value. fmod is exact, and 2^32 is a
  // multiple of both widths.
  constexpr double kLongLongLimit = 9223372036854775808.0;  // 2^63
  if (whole > -kLongLongLimit && whole < kLongLongLimit) return static_cast<long long>(whole);
  return static_cast<long long>(std::fmod(whole, 4294967296.0));
}

}  // namespace

Integer CInt(double value) { return WrapInteger(NearestWrapped(value)); }

Long CLng(double value) { return WrapLong(NearestWrapped(value)); }

namespace {

double NearestWithin(double value, double low, double high) {
  if (std::isnan(value)) return 0;
  const double whole = std::nearbyint(value);
  return whole < low ? low : whole > high ? high : whole;
}

}  // namespace

Integer SaturatedCInt(double value) { return static_cast<Integer>(NearestWithin(value, -32768.0, 32767.0)); }

Long SaturatedCLng(double value) { return static_cast<Long>(NearestWithin(value, -2147483648.0, 2147483647.0)); }

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

}  // namespace astrel
