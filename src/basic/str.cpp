#include "basic/str.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace astrel {
namespace {

std::string WithSignBlank(bool negative, std::string_view digits) {
  std::string out(1, negative ? '-' : ' ');
  out += digits;
  return out;
}

// The shortest of the decimal and exponent forms with the given number of
// significant digits, written the way the game shows it.
std::string StrFloating(double value, int significant_digits) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";  // negative zero too

  const bool negative = value < 0;
  // General format picks decimal for exponents -4 .. digits - 1 after
  // rounding and drops trailing zeros; to_chars ignores the locale.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::general, significant_digits);
  std::string text(buffer.data(), result.ptr);

  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  // No zero before the point: "0.5" -> ".5".
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return WithSignBlank(negative, text);
}

}  // namespace

namespace detail {

std::string StrSigned(long long value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (value < 0) return std::string(buffer.data(), result.ptr);
  return WithSignBlank(false, std::string_view(buffer.data(), result.ptr - buffer.data()));
}

std::string StrUnsigned(unsigned long long value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return WithSignBlank(false, std::string_view(buffer.data(), result.ptr - buffer.data()));
}

}  // namespace detail

std::string Str(float value) { return StrFloating(static_cast<double>(value), 7); }

std::string Str(double value) { return StrFloating(value, 15); }

std::string RTrim(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string LTrim(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

}  // namespace astrel
