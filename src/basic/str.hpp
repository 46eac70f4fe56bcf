#pragma once
// Numbers as the game writes them, and blank trimming of names.
#include <concepts>
#include <string>
#include <string_view>

namespace astrel {

namespace detail {
std::string StrSigned(long long value);
std::string StrUnsigned(unsigned long long value);
}  // namespace detail

// Whole numbers: a leading blank when not negative (" 12", "-3", " 0").
// A bool is a Boolean, whose True is -1.
template <std::integral T>
std::string Str(T value) {
  if constexpr (std::same_as<T, bool>) {
    return detail::StrSigned(value ? -1 : 0);
  } else if constexpr (std::signed_integral<T>) {
    return detail::StrSigned(static_cast<long long>(value));
  } else {
    return detail::StrUnsigned(static_cast<unsigned long long>(value));
  }
}

// Single: up to 7 significant digits; Double: up to 15. A leading blank when
// not negative, no zero before the point (" .5", "-.25"), no trailing zeros
// or point (" 1.5", " 3"). Values of 10^digits and above, or below 10^-4,
// take the exponent form (" 1.234568E+07", " 1E-05").
std::string Str(float value);
std::string Str(double value);

// Only blanks are trimmed, never tabs or other spacing.
std::string RTrim(std::string_view text);
std::string LTrim(std::string_view text);
std::string Trim(std::string_view text);

}  // namespace astrel
