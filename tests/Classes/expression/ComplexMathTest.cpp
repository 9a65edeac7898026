#include "Classes/expression/ComplexMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "Classes/expression/MyMath.h"
#include "tests/Classes/expression/ComplexExpect.h"

using complex_expect::sameComplex;

namespace {

constexpr double inf = ComplexMath::kInfinity;
constexpr double nan = ComplexMath::kNaN;
constexpr double pi = ComplexMath::kPi;
constexpr double halfPi = 1.5707963267948966;
constexpr double acosh2 = 1.3169578969248166;
constexpr double atanhHalf2 = 0.5493061443340549;  // atanh(1/2), the real part of catanh(2)

struct FunctionCase {
  const char* name;
  ComplexDouble (*function)(ComplexDouble);
  ComplexDouble input;
  ComplexDouble expected;
  bool signOfZero = true;  // false where C leaves the sign of a zero part unspecified
};

// Special values and both sides of each branch cut; the sign of every zero is checked, because the
// side of a cut a value lies on is carried by the sign of its zero imaginary part.
TEST(ComplexMath, SpecialValuesAndBranchCuts) {
  const std::vector<FunctionCase> cases = {
      {"sqrt on the cut, upper side", ComplexMath::sqrt, {-4, 0.0}, {0, 2}},
      {"sqrt on the cut, lower side", ComplexMath::sqrt, {-4, -0.0}, {0, -2}},
      {"sqrt of an infinite imaginary", ComplexMath::sqrt, {3, inf}, {inf, inf}},
      {"log of +0", ComplexMath::log, {0.0, 0.0}, {-inf, 0.0}},
      {"log of -0", ComplexMath::log, {-0.0, 0.0}, {-inf, pi}},
      {"log on the cut, upper side", ComplexMath::log, {-1, 0.0}, {0, pi}},
      {"log on the cut, lower side", ComplexMath::log, {-1, -0.0}, {0, -pi}},
      {"log of -infinity", ComplexMath::log, {-inf, 0.0}, {inf, pi}},
      {"exp of 0", ComplexMath::exp, {0.0, 0.0}, {1, 0.0}},
      {"exp of -infinity", ComplexMath::exp, {-inf, 0.0}, {0.0, 0.0}},
      {"exp of +infinity", ComplexMath::exp, {inf, 0.0}, {inf, 0.0}},
      {"asin beyond 1, upper side", ComplexMath::asin, {2, 0.0}, {halfPi, acosh2}},
      {"asin beyond 1, lower side", ComplexMath::asin, {2, -0.0}, {halfPi, -acosh2}},
      {"acos beyond 1, upper side", ComplexMath::acos, {2, 0.0}, {0.0, -acosh2}},
      {"acos beyond 1, lower side", ComplexMath::acos, {2, -0.0}, {0.0, acosh2}},
      {"atan beyond i, right side", ComplexMath::atan, {0.0, 2}, {halfPi, atanhHalf2}},
      {"atan beyond i, left side", ComplexMath::atan, {-0.0, 2}, {-halfPi, atanhHalf2}},
      {"atan of infinity", ComplexMath::atan, {inf, nan}, {halfPi, 0.0}, false},
      {"atanh beyond 1, upper side", ComplexMath::atanh, {2, 0.0}, {atanhHalf2, halfPi}},
      {"atanh beyond 1, lower side", ComplexMath::atanh, {2, -0.0}, {atanhHalf2, -halfPi}},
      {"atanh of 1", ComplexMath::atanh, {1, 0.0}, {inf, 0.0}},
      {"asinh beyond i, right side", ComplexMath::asinh, {0.0, 2}, {acosh2, halfPi}},
      {"asinh beyond i, left side", ComplexMath::asinh, {-0.0, 2}, {-acosh2, halfPi}},
      {"acosh below -1, upper side", ComplexMath::acosh, {-2, 0.0}, {acosh2, pi}},
      {"acosh below -1, lower side", ComplexMath::acosh, {-2, -0.0}, {acosh2, -pi}},
      {"tan towards +i infinity", ComplexMath::tan, {0.0, inf}, {0.0, 1}, false},
      {"tanh towards +infinity", ComplexMath::tanh, {inf, 1}, {1, 0.0}},
      {"sinh of +infinity", ComplexMath::sinh, {inf, 0.0}, {inf, 0.0}},
      {"cosh of 0", ComplexMath::cosh, {0.0, 0.0}, {1, 0.0}},
      {"sin of 0", ComplexMath::sin, {0.0, 0.0}, {0.0, 0.0}},
      {"cos of 0", ComplexMath::cos, {0.0, 0.0}, {1, -0.0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(c.function(c.input), c.expected, 1e-15, c.signOfZero)) << c.name;
  }
}

// A NaN real part with a zero imaginary part stays real through the functions that keep it so,
// while a NaN that reaches the imaginary part makes the value undefined in both parts.
TEST(ComplexMath, RealNaNStaysApartFromUndefined) {
  const ComplexDouble realNaN = ComplexMath::undefinedReal();
  EXPECT_TRUE(complexIsReal(realNaN));
  EXPECT_FALSE(complexIsReal(ComplexMath::undefined()));
  EXPECT_TRUE(sameComplex(ComplexMath::exp(realNaN), {nan, 0.0}));
  EXPECT_TRUE(sameComplex(ComplexMath::exp({nan, 1}), {nan, nan}));
  EXPECT_TRUE(sameComplex(ComplexMath::sin(realNaN), {nan, 0.0}));
  EXPECT_TRUE(sameComplex(ComplexMath::cos(realNaN), {nan, 0.0}));
  EXPECT_TRUE(sameComplex(ComplexMath::sqrt({nan, 1}), {nan, nan}));
}

TEST(ComplexMath, PrincipalPowerAndArgument) {
  EXPECT_TRUE(sameComplex(ComplexMath::pow({-8, 0}, {1.0 / 3.0, 0}), {1.0000000000000002, 1.7320508075688772}));
  EXPECT_TRUE(sameComplex(ComplexMath::pow({-1, 0}, {0.5, 0}), {0, 1}, 1e-15));
  EXPECT_DOUBLE_EQ(ComplexMath::argument({-1, 0.0}), pi);
  EXPECT_DOUBLE_EQ(ComplexMath::argument({5, 0.0}), 0.0);
  EXPECT_DOUBLE_EQ(ComplexMath::modulus({3, -4}), 5.0);
}

struct ArithmeticCase {
  const char* name;
  ComplexDouble a, b, expected;
};

TEST(ComplexMath, CarefulProducts) {
  const std::vector<ArithmeticCase> cases = {
      {"plain formula", {1, 2}, {3, 4}, {-5, 10}},
      {"real product", {2.5, 0}, {4, 0}, {10, 0}},
      // The plain formula gives NaN in both parts; an infinite factor times a nonzero one is infinite.
      {"infinity recovered", {inf, nan}, {1, 1}, {inf, inf}},
      {"infinite second factor", {2, 0}, {inf, nan}, {inf, nan}},
      {"NaN stays NaN", {nan, nan}, {1, 0}, {nan, nan}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(ComplexMath::multiply(c.a, c.b), c.expected)) << c.name;
  }
}

TEST(ComplexMath, CarefulQuotients) {
  const std::vector<ArithmeticCase> cases = {
      {"plain quotient", {1, 2}, {3, 4}, {0.44, 0.08}},
      {"real quotient is exact", {6, 0}, {3, 0}, {2, 0}},
      {"tenths", {0.3, 0}, {0.1, 0}, {0.3 / 0.1, 0}},
      {"imaginary divisor", {1, 0}, {0, 2}, {0, -0.5}},
      {"nonzero over zero is infinite", {1, 0}, {0, 0}, {inf, nan}},
      {"zero over zero is undefined", {0, 0}, {0, 0}, {nan, nan}},
      {"finite over infinite is zero", {1, 1}, {inf, 0}, {0, 0}},
      {"infinite over finite", {inf, nan}, {2, 0}, {inf, nan}},
      {"no overflow in the denominator", {1e300, 1e300}, {1e300, 1e300}, {1, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(ComplexMath::divide(c.a, c.b), c.expected)) << c.name;
  }
  EXPECT_TRUE(sameComplex(ComplexMath::reciprocal({0, 1}), {0, -1}));
}

TEST(ComplexMath, IntegerPowers) {
  struct Case {
    ComplexDouble z;
    int32_t n;
    ComplexDouble expected;
  };
  const std::vector<Case> cases = {
      {{0, 1}, 4, {1, 0}},
      {{1, 1}, 2, {0, 2}},
      {{2, 0}, 10, {1024, 0}},
      {{2, 0}, -1, {0.5, 0}},
      {{3, 0}, 0, {1, 0}},
      {{0, 0}, 0, {1, 0}},
      {{-1, 0}, 2147483647, {-1, 0}},
      // −n of the smallest 32-bit integer does not fit 32 bits.
      {{1, 0}, INT32_MIN, {1, 0}},
      {{2, 0}, INT32_MIN, {0, 0}},
      {{0, 0}, -1, {inf, nan}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(ComplexMath::integerPower(c.z, c.n), c.expected))
        << complex_expect::text(c.z) << " ^ " << c.n;
  }
}

// x^n in quadruple precision: 113 bits, of which each of the at most 64 products loses less than
// one, so that rounding it to a double gives the correctly rounded power (but for powers within
// about 2^-100 of a halfway point, which a few thousand random values do not meet).
double correctlyRoundedPower(double x, int32_t n) {
  __float128 power = 1;
  for (int32_t i = 0; i < n; ++i) power *= x;
  return static_cast<double>(power);
}

// Both ways of finding the exact errors of products (the fused one where this processor has it),
// and the one realIntegerPower takes.
std::vector<std::function<double(double, int32_t)>> wholePowers() {
  using ComplexMath::ExactProducts;
  std::vector<std::function<double(double, int32_t)>> powers = {
      [](double x, int32_t n) { return ComplexMath::realIntegerPowerWith(ExactProducts::Split, x, n); },
      ComplexMath::realIntegerPower};
  if (ComplexMath::fastestExactProducts() == ExactProducts::Fused) {
    powers.push_back([](double x, int32_t n) { return ComplexMath::realIntegerPowerWith(ExactProducts::Fused, x, n); });
  }
  return powers;
}

TEST(ComplexMath, WholeRealPowersAreCorrectlyRounded) {
  for (const auto& realIntegerPower : wholePowers()) {
    std::mt19937_64 generator(16);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    int notAsPow = 0;
    for (int32_t n = 3; n <= ComplexMath::kLargestExactPower; ++n) {
      for (int i = 0; i < 400; ++i) {
        // Magnitudes whose powers stay well inside the doubles, and of both signs.
        const int exponent = static_cast<int>(generator() % 21) - 10;
        const double x = std::ldexp(mantissa(generator), exponent) * (generator() % 2 ? 1 : -1);
        const double power = realIntegerPower(x, n);
        ASSERT_EQ(std::bit_cast<uint64_t>(power), std::bit_cast<uint64_t>(correctlyRoundedPower(x, n)))
            << x << " ^ " << n;
        if (power != std::pow(x, n)) ++notAsPow;
      }
    }
    // pow itself is within a rounding, and off it only now and then.
    EXPECT_LT(notAsPow, 62 * 400 / 20);
    // Zeros, infinities, NaN, results beyond the range the extra precision holds in, and the
    // exponents outside the range: pow's values.
    for (const double x : {0.0, -0.0, inf, -inf, nan, 1e-300, -1e300, 0x1p-301, 1e200, 1e-200, 1e90, -1e-90}) {
      for (const int32_t n : {2, 3, 4, 7, 64, 65}) {
        const double expected = std::pow(x, n), power = realIntegerPower(x, n);
        EXPECT_TRUE(std::bit_cast<uint64_t>(power) == std::bit_cast<uint64_t>(expected) ||
                    (std::isnan(power) && std::isnan(expected)))
            << x << " ^ " << n;
      }
    }
    // Exact powers stay exact.
    EXPECT_EQ(realIntegerPower(-3, 5), -243);
    EXPECT_EQ(realIntegerPower(1.5, 4), 5.0625);
    EXPECT_EQ(realIntegerPower(10, 22), 1e22);
  }
}

// Near the ends of the range where the extra precision holds, and at powers whose exact value is
// close to halfway between two doubles, the two ways give the same double.
TEST(ComplexMath, BothWaysOfExactProductsGiveTheSamePowers) {
  using ComplexMath::ExactProducts;
  if (ComplexMath::fastestExactProducts() != ExactProducts::Fused) GTEST_SKIP() << "no fused multiply-add here";
  std::mt19937_64 generator(61);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  for (int i = 0; i < 200000; ++i) {
    const auto n = static_cast<int32_t>(3 + generator() % 62);
    // Exponents from where the powers underflow the range to where they overflow it.
    const int exponent = static_cast<int>(generator() % 601) - 300;
    const double x = std::ldexp(mantissa(generator), exponent) * (generator() % 2 ? 1 : -1);
    const double split = ComplexMath::realIntegerPowerWith(ExactProducts::Split, x, n);
    const double fused = ComplexMath::realIntegerPowerWith(ExactProducts::Fused, x, n);
    ASSERT_EQ(std::bit_cast<uint64_t>(split), std::bit_cast<uint64_t>(fused)) << x << " ^ " << n;
  }
}

}  // namespace
