/*
 * Tables of inputs and expected results pin down the number conversions in both directions, along
 * with the rounding to whole numbers. Results are compared exactly, without a tolerance, so a
 * change in the last digit or bit fails. The cases share no state and can run in any order.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// The choice of form turns on the digits needed: 1e-7 has one digit after six zeros, seven in all,
// and stays fixed; 1.5e-7 would need eight and takes an exponent.
TEST(NumberText, PrintForms) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.1f * 3, " 3.3"},  // 3.3000002 as a float: seven digits round it away
      {0.85f, " .85"},     // no zero before the point
      {-0.5f, "-.5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1.0f, " 1"},
      {-12.0f, "-12"},
      {100.0f, " 100"},
      {1234567.0f, " 1234567"},  // seven digits still fit the fixed form
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {1e-7f, " .0000001"},  // seven digits after the point
      {1e-8f, " 1E-08"},
      {1.5e-7f, " 1.5E-07"},
      {0.001f, " .001"},
      {2.0f / 3.0f, " .6666667"},  // correctly rounded, not truncated
      {123.456f, " 123.456"},
      {0.1f, " .1"},
      {FLT_MAX, " 3.402823E+38"},
      {-1e-30f, "-1E-30"},
      {9999999.5f, " 1E+07"},  // rounding carries into a new digit
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

// These must be caught before the digits are cut from fixed positions in the printf buffer, which
// "inf" and "nan" do not fill.
TEST(NumberText, NonFiniteValuesHaveShortDefinedForms) {
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " Inf");
  EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-Inf");
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " NaN");
}

// "1D2" gives 100 because the D is rewritten as "e" before strtof sees it.
TEST(TextValue, ReadsTheNumberATextBeginsWith) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"12.5.3", 12.5f}, {".", 0.0f},   {"-5", -5.0f}, {"5-3", 5.0f},    {" 3", 3.0f},     {"2x", 2.0f},
      {"", 0.0f},        {"abc", 0.0f}, {"+7", 7.0f},  {"-.25", -0.25f}, {"1E3", 1000.0f}, {"2.5e-1", 0.25f},
      {"3E", 3.0f},      {"4E+", 4.0f}, {"-", 0.0f},   {"1D2", 100.0f},  {"  0.1", 0.1f},  {"140", 140.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(text_value(c.text), c.value) << '"' << c.text << '"';
}

// Blanks go before parsing starts, so "2E - 1" is read as "2E-1".
TEST(TextValue, SkipsBlanksWhereverTheyStand) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1 0", 10.0f}, {"- 5", -5.0f}, {"1 0 - 3", 10.0f},  // the "-" after a number ends it
      {"5 2", 52.0f}, {" 7 ", 7.0f},  {"\t1\t2", 12.0f},  {"1 . 5", 1.5f}, {"2 E 2", 200.0f}, {"2E - 1", 0.2f},
      {"   ", 0.0f},  {"- ", 0.0f},   {"1 2x3", 12.0f},   {"1 ,5", 1.0f},  {"+ . 5", 0.5f},
  };
  for (const auto& c : cases) EXPECT_EQ(text_value(c.text), c.value) << '"' << c.text << '"';
  // Needs the double: a single would round this to 2147483648.
  EXPECT_EQ(text_value_double("2 147 483 647"), 2147483647.0);
}

TEST(TextValue, OverflowSaturatesToTheLargestSingle) {
  EXPECT_EQ(text_value("1E39"), FLT_MAX);
  EXPECT_EQ(text_value("-99999999999999999999999999999999999999999"), -FLT_MAX);
  // Underflow is not clamped; it simply becomes zero.
  EXPECT_EQ(text_value("1E-60"), 0.0f);
}

// Rounding starts from the floor, also below zero: -2.5 gives -3 and fraction 0.5, and odd -3
// moves up to -2, while -1.5 stays at even -2.
TEST(RoundHalfEven, HalvesGoToEven) {
  const struct {
    double value;
    std::int32_t result;
  } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},   {-0.5, 0},         {-1.5, -2},         {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {-3.7, -4}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.value), c.result) << c.value;
}

}  // namespace
}  // namespace platform
