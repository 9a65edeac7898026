/*
 * Checks the numeric core of the two-input functions, where an operation code and two complex
 * numbers go in and one complex number comes out. Most tests are tables run through one helper,
 * each row giving its own tolerance. The rows concentrate on the borders between methods: real or
 * principal powers, whole-number or gamma-function counting, and the limits of integer types. The
 * last test covers the alerts for complex inputs, whose list is shared state and so is cleared
 * around the test.
 */
#include "Classes/expression/BivarFunctionValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "tests/Classes/expression/ComplexExpect.h"

using BivarFunctionValues::valueWithComplexAndComplex;
using complex_expect::realNaN;
using complex_expect::sameComplex;
using complex_expect::undefinedBoth;

namespace {

constexpr double nan = ComplexMath::kNaN;
constexpr double inf = ComplexMath::kInfinity;

// One call and its expected result. The operands keep the order of the call, so for roots and
// logarithms a is the index or base and b the number it is applied to.
struct Case {
  const char* what;
  int32_t code;
  ComplexDouble a, b, expected;
  // Used when a row leaves it out. Rows that end in 0 leave no room for rounding, so a change of
  // method that shifts the last bit fails them.
  double tolerance = 1e-15;
};

void expectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(c.code, c.a, c.b), c.expected, c.tolerance)) << c.what;
  }
}

// A negative base takes the real power only for a whole exponent: (-8)^3 is -512, but (-8)^0.5 has
// angle π/2 and is 2.83i. For (1+i)^-2 the square is 2i and its inverse -0.5i. The exponent
// -2147483648 is the edge case of repeated products, because its negation does not fit in 32 bits.
TEST(BivarFunctionValues, ArithmeticAndPowers) {
  expectCases({
      {"sum", 0, {1, 2}, {3, -4}, {4, -2}, 0},
      {"difference", 1, {1, 2}, {3, -4}, {-2, 6}, 0},
      {"product", 2, {1, 2}, {3, 4}, {-5, 10}, 0},
      {"quotient", 3, {1, 0}, {4, 0}, {0.25, 0}, 0},
      {"5/0", 3, {5, 0}, {0, 0}, realNaN},
      {"0/0", 3, {0, 0}, {0, 0}, realNaN},
      {"0^0", 4, {0, 0}, {0, 0}, realNaN},
      {"0^2", 4, {0, 0}, {2, 0}, {0, 0}, 0},
      {"2^-1", 4, {2, 0}, {-1, 0}, {0.5, 0}, 0},
      {"(-8)^3 is a real power", 4, {-8, 0}, {3, 0}, {-512, 0}, 0},
      {"(-8)^0.5 is the principal value", 4, {-8, 0}, {0.5, 0}, {0, 2.8284271247461903}, 1e-15},
      {"(-8)^(1/3) without the rewrite is principal", 4, {-8, 0}, {1.0 / 3, 0}, {1, 1.7320508075688772}, 1e-15},
      {"i^2 by repeated products", 4, {0, 1}, {2, 0}, {-1, 0}, 0},
      {"(1+i)^-2", 4, {1, 1}, {-2, 0}, {0, -0.5}, 0},
      {"i^0.5", 4, {0, 1}, {0.5, 0}, {0.7071067811865476, 0.7071067811865476}},
      {"(1+i)^-2147483648 does not overflow the exponent", 4, {1, 1}, {-2147483648.0, 0}, {0, 0}},
      {"2^i", 4, {2, 0}, {0, 1}, {0.7692389013639721, 0.6389612763136348}},
  });
}

// x^0.5 is the correctly rounded square root, where pow is a rounding off for about one base in a
// thousand (these are such bases); a constant base takes the same call.
TEST(BivarFunctionValues, TheHalfPowerIsTheSquareRoot) {
  for (const double x : {0x1.5928e6e8447d4p+361, 0x1.f4c29bf4f040dp+875, 0x1.06300ebc82edap-792, 2.0, 0.0}) {
    // Compared exactly, since a tolerance would hide the one-bit difference this test is about.
    // The hexadecimal literals give the bases bit for bit.
    EXPECT_EQ(valueWithComplexAndComplex(4, {x, 0}, {0.5, 0}), ComplexDouble(std::sqrt(x), 0)) << x;
    // The direct call is made for bases above zero only, so the 0.0 in the list is left out.
    if (x > 0) EXPECT_EQ(BivarFunctionValues::powerOfPositiveBase(x, {0.5, 0}), ComplexDouble(std::sqrt(x), 0)) << x;
  }
  EXPECT_EQ(valueWithComplexAndComplex(4, {-0.0, 0}, {0.5, 0}), ComplexDouble(0, 0));
}

// An odd whole index gives a negative number its real root: nroot(3, -8) is -2. Otherwise the
// principal power 1/index is used, so nroot(-3, -8) is (-8)^(-1/3), of size 0.5 and angle -60°, or
// 0.25 - 0.433i. The logarithm of -8 to base 2 adds iπ / ln 2, about 4.532i, to 3.
TEST(BivarFunctionValues, RootsAndLogarithms) {
  expectCases({
      {"nroot(3, -8)", 10, {3, 0}, {-8, 0}, {-2, 0}, 0},
      // Whole indices give exact roots of perfect powers.
      {"nroot(3, 27)", 10, {3, 0}, {27, 0}, {3, 0}, 0},
      {"nroot(3, 64)", 10, {3, 0}, {64, 0}, {4, 0}, 0},
      {"nroot(4, 16)", 10, {4, 0}, {16, 0}, {2, 0}, 0},
      {"nroot(3, -64)", 10, {3, 0}, {-64, 0}, {-4, 0}, 0},
      {"nroot(0.5, 3) is a square", 10, {0.5, 0}, {3, 0}, {9, 0}, 1e-15},
      {"nroot(2.5, 32) is the real power", 10, {2.5, 0}, {32, 0}, {std::pow(32.0, 1 / 2.5), 0}, 0},
      {"nroot(-3, -8) is principal", 10, {-3, 0}, {-8, 0}, {0.25, -0.4330127018922193}},
      {"nroot(2, -4) is principal", 10, {2, 0}, {-4, 0}, {0, 2}},
      // Only an exactly odd index takes the real root.
      {"nroot(3.5, -8)", 10, {3.5, 0}, {-8, 0}, ComplexMath::pow({-8, 0}, {1 / 3.5, 0})},
      {"nroot(1.5, -8)", 10, {1.5, 0}, {-8, 0}, ComplexMath::pow({-8, 0}, {1 / 1.5, 0})},
      {"nroot(0, 5)", 10, {0, 0}, {5, 0}, realNaN},
      {"nroot(3, 0)", 10, {3, 0}, {0, 0}, realNaN},
      {"logbase(2, 8)", 5, {2, 0}, {8, 0}, {3, 0}, 0},
      {"logbase(-2, 1)", 5, {-2, 0}, {1, 0}, realNaN},
      {"logbase(2, -8)", 5, {2, 0}, {-8, 0}, {3, 4.532360141827194}},
  });
}

// lcm keeps the sign of the product, so lcm(-4, 6) is -24 / 2 = -12, while gcd is never negative
// here. gcd works up to 64 bits: 1e18 fits, but 1e19 is beyond 2^63, about 9.22e18, and is
// undefined. With a fractional count, perm(4.5, 2) still equals 4.5 × 3.5 = 15.75. Complex inputs
// to gcd have their own undefined value, distinct from the one for bad real inputs.
TEST(BivarFunctionValues, RemaindersDivisorsAndCounts) {
  expectCases({
      {"mod(-7, 3)", 8, {-7, 0}, {3, 0}, {-1, 0}, 0},
      {"modPos(-7, 3)", 9, {-7, 0}, {3, 0}, {2, 0}, 0},
      {"modPos(-7, -3)", 9, {-7, 0}, {-3, 0}, {2, 0}, 0},
      {"modPos(7, -3)", 9, {7, 0}, {-3, 0}, {1, 0}, 0},
      {"lcm(4, 6)", 12, {4, 0}, {6, 0}, {12, 0}, 0},
      {"lcm(-4, 6)", 12, {-4, 0}, {6, 0}, {-12, 0}, 0},
      {"lcm(0, 5)", 12, {0, 0}, {5, 0}, {0, 0}, 0},
      {"lcm(2.5, 3)", 12, {2.5, 0}, {3, 0}, realNaN},
      {"gcd(-12, 18)", 13, {-12, 0}, {18, 0}, {6, 0}, 0},
      {"gcd(0, 0)", 13, {0, 0}, {0, 0}, {0, 0}, 0},
      {"gcd(0, -7)", 13, {0, 0}, {-7, 0}, {7, 0}, 0},
      {"gcd past 32 bits", 13, {-2147483648.0, 0}, {6, 0}, {2, 0}, 0},
      {"gcd in 64 bits", 13, {1e18, 0}, {4e17, 0}, {2e17, 0}, 0},
      {"gcd past 64 bits", 13, {1e19, 0}, {5, 0}, realNaN},
      {"gcd of complex numbers", 13, {4, 1}, {6, 0}, undefinedBoth},
      {"perm(5, 2)", 6, {5, 0}, {2, 0}, {20, 0}, 0},
      {"perm(5, 0)", 6, {5, 0}, {0, 0}, {1, 0}, 0},
      {"perm(4.5, 2) by the gamma function", 6, {4.5, 0}, {2, 0}, {15.75, 0}, 1e-14},
      {"perm of the largest count overflows at once", 6, {2147483647.0, 0}, {2147483647.0, 0}, {inf, 0}},
      {"comb(5, 2)", 7, {5, 0}, {2, 0}, {10, 0}, 0},
      {"comb(5, 7) through the gamma function", 7, {5, 0}, {7, 0}, realNaN},
      {"comb(1000, 500)", 7, {1000, 0}, {500, 0}, {2.7028824094543655e299, 0}, 1e-12},
      {"comb of the largest count", 7, {2147483647.0, 0}, {1073741823.0, 0}, {inf, 0}},
      {"min", 14, {1, 0}, {2, 0}, {1, 0}, 0},
      {"max", 15, {1, 0}, {2, 0}, {2, 0}, 0},
      {"normVarBetween(-1, 1)", 11, {-1, 0}, {1, 0}, {0.6826894921370859, 0}},
  });
}

// Comparisons answer 1 or 0, and NaN makes equal and lessThan give 0 instead of an undefined
// result. Probabilities are simple counts: two dice reach 12 in 1 of 36 ways, and three coins show
// at least two heads in 4 of 8. NaN, infinite or huge counts and orders must come back as
// undefined, without a long loop. Codes with no operation, such as 22 and 33, do the same.
TEST(BivarFunctionValues, ComparisonsProbabilitiesAndBessel) {
  expectCases({
      {"equal is exact", 26, {0.1 + 0.2, 0}, {0.3, 0}, {0, 0}, 0},
      {"equal", 26, {2, 1}, {2, 1}, {1, 0}, 0},
      {"equal(NaN, NaN)", 26, {nan, 0}, {nan, 0}, {0, 0}, 0},
      {"notEqual", 27, {0.1 + 0.2, 0}, {0.3, 0}, {1, 0}, 0},
      {"gEq", 18, {2, 0}, {2, 0}, {1, 0}, 0},
      {"greaterThan", 19, {2, 0}, {2, 0}, {0, 0}, 0},
      {"lEq", 20, {1, 0}, {2, 0}, {1, 0}, 0},
      {"lessThan with NaN", 21, {nan, 0}, {2, 0}, {0, 0}, 0},
      {"D6Exactly(2, 7)", 29, {2, 0}, {7, 0}, {1.0 / 6, 0}, 1e-15},
      {"D6AtLeast(2, 12)", 30, {2, 0}, {12, 0}, {1.0 / 36, 0}, 1e-14},
      {"pHeads(2, 1)", 31, {2, 0}, {1, 0}, {0.5, 0}, 0},
      {"pHeadsAtLeast(3, 2)", 32, {3, 0}, {2, 0}, {0.5, 0}, 1e-15},
      {"dice of NaN", 29, {nan, 0}, {7, 0}, realNaN},
      {"dice of infinity", 30, {inf, 0}, {7, 0}, realNaN},
      {"BesselJ_n(0, 0)", 16, {0, 0}, {0, 0}, {1, 0}, 0},
      {"BesselY_n(1, 1)", 17, {1, 0}, {1, 0}, {-0.7812128213002887, 0}},
      {"Bessel order too large to compute", 16, {1e9, 0}, {1, 0}, realNaN},
      {"Bessel order of NaN", 17, {nan, 0}, {1, 0}, realNaN},
      {"dot of numbers", 24, {1, 0}, {2, 0}, realNaN},
      {"no operation", 22, {1, 0}, {2, 0}, realNaN},
      {"a code past the table", 33, {1, 0}, {2, 0}, realNaN},
  });
}

class BivarAlertsTest : public ::testing::Test {
 protected:
  // The list of shown alerts outlives a single test, and an alert already shown is not raised
  // again. Clearing it before and after keeps this test independent of its neighbours in both
  // directions.
  void SetUp() override { UIAlertView_additions::resetShownAlertsForTesting(); }
  void TearDown() override { UIAlertView_additions::resetShownAlertsForTesting(); }
};

// The order of the calls matters, because each check of the list depends on what has been shown so
// far.
TEST_F(BivarAlertsTest, ComplexInputsOfComparisonsAndBessel) {
  namespace T = FunctionTables::Texts;
  const ComplexDouble i{0, 1}, one{1, 0};
  // gEq(i, 1) gives 0 with the alert; the second time without it.
  EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(18, i, one), {0, 0}, 0));
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), std::vector<std::string>{T::kComplexInequalityAlert});
  // A different comparison, with the complex number on the other side, still counts as the same
  // alert.
  EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(21, one, i), {0, 0}, 0));
  // Unlike the comparisons, which fall back to 0, the Bessel functions give an undefined result.
  // Codes 16 and 17 share one alert text, so the pair adds a single entry.
  EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(16, one, i), undefinedBoth));
  EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(17, i, one), undefinedBoth));
  const std::vector<std::string> expected = {T::kComplexInequalityAlert, T::kComplexBesselTwoInputAlert};
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), expected);
  // The other real-only operations refuse complex inputs without an alert.
  EXPECT_TRUE(sameComplex(valueWithComplexAndComplex(8, i, one), undefinedBoth));
  // The list must be the same as before the mod call, which shows that its refusal was silent.
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), expected);
}

}  // namespace
