/*
 * Pins the numeric edge cases of the free functions and MyMath helpers: closeness to integers,
 * real and NaN tests on complex values, relative equality, modulo and leading digits. The tests
 * share only the two constants for NaN and infinity and run plain tables of cases, so they need no
 * engine fixture and no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/expression/MyMath.h"
#include "tests/Classes/expression/EngineTestSupport.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Two conditions hold at once: the value is close to a whole number and lies in the int32_t range.
// So 5e9 is refused although it is whole, and -2147483648 passes while 2147483648 does not.
TEST(MyMath, IsIntegerToleranceAndRange) {
  struct Case {
    double x;
    bool integer;
  } cases[] = {
      {3.00000000001, true}, {3.0000001, false},     {-7, true},
      {5e9, false},          {2147483647, true},     {2147483648.0, false},
      {-2147483648.0, true}, {-2147483649.0, false}, {kNaN, false},
      {kInf, false},         {-kInf, false},         {0.5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MyMath::isInteger(c.x), c.integer) << c.x;
  EXPECT_EQ(MyMath::roundIfCloseToInteger(2.99999999999), 3.0);
  EXPECT_EQ(MyMath::roundIfCloseToInteger(2.5), 2.5);
  // Rounding leaves a value outside that range untouched.
  EXPECT_EQ(MyMath::roundIfCloseToInteger(5e9 + 0.5), 5e9 + 0.5);
}

TEST(MyMath, ComplexPredicates) {
  EXPECT_TRUE(complexIsReal({2, 0}));
  EXPECT_FALSE(complexIsReal({2, 1e-300}));
  EXPECT_TRUE(complexIsNearlyReal({2, 1e-12}));
  EXPECT_TRUE(complexIsNearlyReal({2, -9.9e-12}));
  // The bound is exclusive: an imaginary part of 1e-11 is already too large, while 9.9e-12 of
  // either sign passes.
  EXPECT_FALSE(complexIsNearlyReal({2, 1e-11}));
  EXPECT_FALSE(complexIsNearlyReal({2, kNaN}));
  EXPECT_TRUE(complexHasNaN({kNaN, 0}));
  EXPECT_TRUE(complexHasNaN({0, kNaN}));
  EXPECT_FALSE(complexHasNaN({kInf, 0}));
  EXPECT_TRUE(complexEqualOrBothNaN({kNaN, 1}, {kNaN, 1}));
  EXPECT_FALSE(complexEqualOrBothNaN({kNaN, 1}, {kNaN, 2}));
  EXPECT_TRUE(doublesEqualOrBothNaN(kNaN, kNaN));
  EXPECT_FALSE(doublesEqualOrBothNaN(kNaN, 0));
}

// The tolerance is relative. At 1e20 a gap of 1e9 is 1e-11 of the value and passes, while 1e11 is
// 1e-9 of it and fails.
TEST(MyMath, DoublesNearlyEqual) {
  struct Case {
    double a, b;
    bool equal;
  } cases[] = {
      {0, 1e-300, false},  // zero and a normal number are of different classes
      {1e20, 1e20 + 1e9, true}, {1e20, 1e20 + 1e11, false}, {1, 1 + 5e-11, true}, {0, 0, true},
      {0, -0.0, true},          {kNaN, kNaN, false},        {kInf, kInf, true},   {kInf, 1e308, false},
      {5e-324, 1e-323, true},  // two subnormals within 1e-10
  };
  for (const auto& c : cases) EXPECT_EQ(doublesNearlyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

// The result takes the sign of neither operand: -7 = -3 * 3 + 2 gives 2. For -1e-18 mod 1, adding
// the modulus would round to exactly 1, so the result has to be 0 to stay below it.
TEST(MyMath, PositiveModuloStaysBelowTheModulus) {
  struct Case {
    double a, b, result;
  } cases[] = {
      {7, 3, 1}, {-7, 3, 2}, {7, -3, 1}, {-1e-18, 1, 0}, {6, 3, 0}, {-0.5, 0.25, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(positiveModulo(c.a, c.b), c.result) << c.a << " mod " << c.b;
  EXPECT_TRUE(std::isnan(positiveModulo(1, 0)));
  EXPECT_TRUE(std::isnan(positiveModulo(kInf, 2)));
}

// The offset counts in units of the leading digit: 0.0072 leads with 7, and 7.2 + 1 gives 8. With
// 9.5 + 0.6 = 10.1 the carry makes the leading digit 1. Zero and values that are not finite give 0
// whatever the offset.
TEST(MyMath, LeadingDigitPlusOffset) {
  struct Case {
    double a, b;
    int result;
  } cases[] = {
      {0, 5, 0}, {345, 0, 3}, {0.0072, 1, 8}, {9.5, 0.4, 9}, {9.5, 0.6, 1}, {-42, 0, 4}, {kInf, 0, 0}, {kNaN, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingDigitPlusOffset(c.a, c.b), c.result) << c.a << " + " << c.b;
}

}  // namespace
