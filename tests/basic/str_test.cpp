/*
 * Checks how numbers become text and how blanks are trimmed from text. Str puts a blank where a
 * minus sign would stand, so a number that is not negative can follow a word directly, and LTrim
 * removes that blank where it is unwanted. Floating-point values are rounded to seven or fifteen
 * significant digits, lose the zero before the point and switch to an exponent when they are too
 * large or too small for the plain form.
 */
#include "basic/str.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "basic/types.hpp"

namespace astrel {
namespace {

TEST(StrTest, WholeNumbersCarryABlankWhenNotNegative) {
  EXPECT_EQ(Str(12), " 12");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(Integer{-32768}), "-32768");
  EXPECT_EQ(Str(Long{2147483647}), " 2147483647");
  // The magnitude of this minimum does not fit a long long, so negating it before writing the
  // digits would overflow.
  EXPECT_EQ(Str(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(Str(std::numeric_limits<unsigned long long>::max()), " 18446744073709551615");
}

// A C++ stream would write the 8-bit types as characters, not as numbers.
TEST(StrTest, NarrowTypesAreWrittenAsNumbers) {
  EXPECT_EQ(Str(std::uint8_t{200}), " 200");
  EXPECT_EQ(Str(std::int8_t{-5}), "-5");
  EXPECT_EQ(Str(Integer{7}), " 7");
  // A Boolean's True is -1.
  EXPECT_EQ(Str(true), "-1");
  EXPECT_EQ(Str(false), " 0");
}

struct SingleCase {
  float value;
  const char* expected;
};

TEST(StrTest, SingleUsesSevenDigitsWithoutLeadingZero) {
  // Seven digits decide the form: 1234567 stays plain, while 12345678 rounds to 1.234568E+07.
  // Small values stay plain down to .0001, and a negative zero loses its sign.
  const SingleCase cases[] = {
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.5f, " 1.5"},
      {3.0f, " 3"},
      {-3.0f, "-3"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.1f, " .1"},  // not .1000000015
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {1e8f, " 1E+08"},
      {1.5e-7f, " 1.5E-07"},
      {0.0001f, " .0001"},
      {0.00001f, " 1E-05"},
      {-0.00001f, "-1E-05"},
      {3.1415927f, " 3.141593"},
      {9999999.0f, " 9999999"},
      {9999999.5f, " 1E+07"},  // rounding carries into the exponent form
      {0.7055475f, " .7055475"},
      {1e38f, " 1E+38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << "Str(" << c.value << "f)";
  }
}

TEST(StrTest, DoubleUsesFifteenDigits) {
  struct Case {
    double value;
    const char* expected;
  };
  // As a double, 0.1 + 0.2 lies slightly above 0.3; fifteen digits round the excess away.
  const Case cases[] = {
      {1.5, " 1.5"},
      {0.1 + 0.2, " .3"},
      {-0.5, "-.5"},
      {123456789012345.0, " 123456789012345"},
      {1234567890123456.0, " 1.23456789012346E+15"},
      {12345678.0, " 12345678"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1e100, " 1E+100"},
      {-2.0 / 3.0, "-.666666666666667"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << "Str(" << c.value << ")";
  }
}

TEST(StrTest, NonFiniteValuesAreWrittenWithoutFailing) {
  EXPECT_EQ(Str(std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(Str(std::numeric_limits<double>::infinity()), " Inf");
  EXPECT_EQ(Str(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(TrimTest, TrimsBlanksOnly) {
  struct Case {
    const char* text;
    const char* rtrim;
    const char* ltrim;
    const char* trim;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"Earth", "Earth", "Earth", "Earth"},
      {"  New Eden   ", "  New Eden", "New Eden   ", "New Eden"},
      {"\tTab\t", "\tTab\t", "\tTab\t", "\tTab\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RTrim(c.text), c.rtrim) << '"' << c.text << '"';
    EXPECT_EQ(LTrim(c.text), c.ltrim) << '"' << c.text << '"';
    EXPECT_EQ(Trim(c.text), c.trim) << '"' << c.text << '"';
  }
}

TEST(TrimTest, TrimmedNumberHasNoBlank) {
  EXPECT_EQ(LTrim(Str(42)), "42");
  EXPECT_EQ("Fleet" + Str(1), "Fleet 1");
}

}  // namespace
}  // namespace astrel
