/*
 * Splits a value into decimal digits, drops the leading zeros, and measures the remaining digits
 * before drawing any, because centring and right alignment need the total width first. The digits
 * are then blitted from left to right with their masks.
 */
#include "draw/number_sprites.hpp"

#include <algorithm>
#include <array>
#include <climits>

#include "basic/numbers.hpp"
#include "draw/blit.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kDigitGap = 2;
constexpr int kDigitHeight = 10;
constexpr int kFirstDigitColumn = 25;

// Ten-thousands down to units, each digit found by rounding the quotient
// and stepping back when it rounded up past the remainder.
std::array<int, 5> SplitDigits(int value) {
  std::array<int, 5> digits{};
  int r = value;
  int slot = 0;
  for (int p : {10000, 1000, 100, 10}) {
    int digit = 0;
    if (r >= p) {
      // For 1999 the quotient 1.999 rounds to 2 and leaves -1, so the digit steps back to 1 and
      // the remainder becomes 999.
      digit = CInt(static_cast<double>(r) / p);
      r -= digit * p;
      if (r < 0) {
        --digit;
        r += p;
      }
    }
    digits[slot++] = digit;
  }
  digits[slot] = r;
  return digits;
}

int DigitWidth(const Game& g, int digit) { return g.DigitWidths[digit]; }

}  // namespace

void DrawNumber(Game& g, int value, int x, int y, int align) {
  if (value <= 0) return;
  value = std::min(value, 32767);  // the largest Integer; nothing larger is ever shown
  std::array<int, 5> drawn{};
  int count = 0;
  for (int digit : SplitDigits(value)) {
    // Zeros are kept once a digit has been stored, so 105 keeps its middle one.
    if (digit > 0 || count > 0) drawn[count++] = std::clamp(digit, 0, 9);
  }
  long long total = 0;
  for (int i = 0; i < count; ++i) total += DigitWidth(g, drawn[i]) + kDigitGap;
  long long left = x;
  // With x 100 and a total of 16, the digits start at 92 when centred and at 84 when right
  // aligned.
  if (align == kAlignCentre) {
    left = CLng(static_cast<double>(x) - static_cast<double>(total) / 2);
  } else if (align == kAlignRight) {
    left = x - total;
  }
  for (int i = 0; i < count; ++i) {
    const int d = drawn[i];
    const int column = 16 * (d + kFirstDigitColumn);
    const int width = DigitWidth(g, d);
    // Keeps the narrowing to int in range; a skipped digit still advances left.
    if (left > INT_MIN / 2 && left < INT_MAX / 2)
      BlitMasked(g.Screen, static_cast<int>(left), y, width, kDigitHeight, g.Icon16, column, 16,
                 column, 0);
    left += width + kDigitGap;
  }
}

}  // namespace astrel
