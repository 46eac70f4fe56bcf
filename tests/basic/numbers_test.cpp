/*
 * Pins down how numbers narrow to 16 and 32 bits: rounding to nearest with halves to even, then
 * either wrapping around the width or stopping at its limits. Tables of inputs and results drive
 * CInt, CLng and their saturating forms, while the whole-number functions are called directly.
 * Floor, truncation and the integer form of a bool have short tests of their own. The tests share
 * no state.
 */
#include "basic/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace astrel {
namespace {

// The result is a long long so that one table type serves both the 16-bit and the 32-bit
// functions.
struct RoundCase {
  double value;
  long long expected;
};

// -32768.5 lies halfway between -32769 and -32768; the even neighbour is -32768, so it stays in
// range and does not wrap.
TEST(CIntTest, RoundsToNearestWithHalvesToEven) {
  const RoundCase cases[] = {
      {0.0, 0},       {0.4, 0},      {0.5, 0},        {0.6, 1},      {1.5, 2},
      {2.5, 2},       {3.5, 4},      {-0.5, 0},       {-1.5, -2},    {-2.5, -2},
      {-2.6, -3},     {12.5, 12},    {13.5, 14},      {2.4999999, 2}, {32767.4, 32767},
      {-32768.4, -32768}, {-32768.5, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.value), c.expected) << "CInt(" << c.value << ")";
  }
}

// Rounding comes before wrapping: 32767.6 becomes 32768, whose low 16 bits read as -32768.
// Likewise 100000 - 2 * 65536 = -31072.
TEST(CIntTest, WrapsAroundSixteenBits) {
  const RoundCase cases[] = {
      {32767.6, -32768}, {32768.0, -32768}, {32769.0, -32767}, {-32769.0, 32767},
      {65536.0, 0},      {65537.4, 1},      {-65537.0, -1},    {100000.0, -31072},
      {1e10, WrapInteger(10000000000LL)},   {-1e10, WrapInteger(-10000000000LL)},
      {1e300, 0},  // a multiple of 2^16
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.value), c.expected) << "CInt(" << c.value << ")";
  }
}

// The few sums that must not turn negative stop at the width's limit, with
// the same rounding below it.
TEST(SaturatedTest, StopsAtTheWidthsLimitsInsteadOfWrapping) {
  // Infinity stops at the limit here, whereas CInt turns it into 0; NaN has no side to stop at and
  // gives 0.
  const RoundCase integers[] = {
      {2.5, 2},          {3.5, 4},          {-2.5, -2},       {32767.4, 32767}, {32767.6, 32767},
      {32768.0, 32767},  {1e10, 32767},     {-32768.5, -32768}, {-32769.0, -32768}, {-1e300, -32768},
      {std::numeric_limits<double>::infinity(), 32767}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : integers) EXPECT_EQ(SaturatedCInt(c.value), c.expected) << "SaturatedCInt(" << c.value << ")";
  const RoundCase longs[] = {
      {2147483647.4, 2147483647}, {2147483648.0, 2147483647}, {-2147483649.0, -2147483648LL},
      {1e300, 2147483647},        {0.5, 0},                   {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : longs) EXPECT_EQ(SaturatedCLng(c.value), c.expected) << "SaturatedCLng(" << c.value << ")";
  EXPECT_EQ(SaturatedInteger(32767 + 1), 32767);
  EXPECT_EQ(SaturatedInteger(-32768 - 40000), -32768);
  EXPECT_EQ(SaturatedInteger(1234), 1234);
  // The LL suffix makes the sum 64 bits wide, so it reaches the function whole instead of
  // overflowing an int first.
  EXPECT_EQ(SaturatedLong(2147483647LL + 2147483647LL), 2147483647);
  EXPECT_EQ(SaturatedLong(-2147483648LL - 1), -2147483648LL);
}

TEST(CLngTest, RoundsAndWrapsAroundThirtyTwoBits) {
  const RoundCase cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {100000.5, 100000},
      {100001.5, 100002},
      {2147483647.4, 2147483647},
      {2147483647.6, -2147483647LL - 1},
      {2147483648.0, -2147483647LL - 1},
      {-2147483649.0, 2147483647},
      {4294967296.0 + 7.0, 7},
      {1e18, WrapLong(1000000000000000000LL)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CLng(c.value), c.expected) << "CLng(" << c.value << ")";
  }
}

// A non-finite value has no low bits to keep, so the wrapping conversions give 0.
TEST(CIntTest, NonFiniteValuesGiveZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CInt(nan), 0);
  EXPECT_EQ(CInt(inf), 0);
  EXPECT_EQ(CInt(-inf), 0);
  EXPECT_EQ(CLng(nan), 0);
  EXPECT_EQ(CLng(inf), 0);
}

// The two differ only for negative fractions: -1.5 goes down to -2 with Int and towards zero to -1
// with Fix.
TEST(IntFixTest, FloorAgainstTruncation) {
  struct Case {
    double value, floor, trunc;
  };
  const Case cases[] = {
      {1.5, 1, 1}, {-1.5, -2, -1}, {-0.1, -1, 0}, {2.0, 2, 2}, {-2.0, -2, -2}, {0.99999, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.value), c.floor) << c.value;
    EXPECT_EQ(Fix(c.value), c.trunc) << c.value;
  }
}

TEST(WrapTest, KeepsTheLowBitsTwosComplement) {
  EXPECT_EQ(WrapInteger(32767 + 1), -32768);
  EXPECT_EQ(WrapInteger(-32768 - 1), 32767);
  // 70000 - 65536 = 4464.
  EXPECT_EQ(WrapInteger(70000), 4464);
  EXPECT_EQ(WrapInteger(-1), -1);
  EXPECT_EQ(WrapLong(2147483647LL + 1), -2147483647LL - 1);
  EXPECT_EQ(WrapLong(-2147483648LL - 1), 2147483647);
  EXPECT_EQ(WrapLong(1LL << 40), 0);
  Integer a = 30000;
  // Both operands are promoted to int, so the sum is 40000 before wrapping takes off 65536 and
  // leaves -25536.
  a = WrapInteger(a + Integer{10000});
  EXPECT_EQ(a, -25536);
}

TEST(BoolToIntegerTest, TrueIsMinusOne) {
  EXPECT_EQ(BoolToInteger(true), -1);
  EXPECT_EQ(BoolToInteger(false), 0);
}

}  // namespace
}  // namespace astrel
