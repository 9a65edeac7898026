/*
 * Checks dice-sum probabilities, the inverse error function, and standard-atmosphere temperature
 * and pressure. It uses known values, agreement between related functions, and NaN as the answer
 * to input that is out of range or too costly. The tests share no state.
 */
#include "Classes/expression/NumericalRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Classes/expression/StandardAtmosphere.h"

namespace {

using NumericalRoutines::diceSumAtLeastProbability;
using NumericalRoutines::diceSumExactlyProbability;

TEST(NumericalRoutines, DiceSums) {
  // k is the number of faces, n the number of dice and s the sum asked about. For example, three
  // six-sided dice reach at least 10 in 135 of 216 rolls, which is 0.625.
  struct Case {
    bool atLeast;
    int32_t k, n, s;
    double expected;
  };
  const std::vector<Case> cases = {
      {false, 6, 2, 7, 1.0 / 6},
      {false, 6, 2, 13, 0},
      {false, 6, 0, 0, 1},
      {false, 6, 2, 1, 0},
      {false, 0, 2, 2, 0},
      {false, 6, -1, 0, 0},
      {false, 2, 2, 3, 0.5},  // one head in two tosses
      {true, 6, 2, 12, 1.0 / 36},
      {true, 6, 2, 1, 1},
      {true, 6, 2, 13, 0},
      {true, 6, -1, 0, 0},
      {true, 6, 3, 10, 0.625},
      {true, 2, 3, 5, 0.5},
      {true, 0, 1, 1, 0},
      // 32-bit extremes: k·n is formed in 64 bits.
      {false, INT32_MAX, 2, 3, 2.0 / (2147483647.0 * 2147483647.0)},
  };
  for (const auto& c : cases) {
    const double p = c.atLeast ? diceSumAtLeastProbability(c.k, c.n, c.s) : diceSumExactlyProbability(c.k, c.n, c.s);
    // The relative part scales with the probability; the absolute part leaves some allowance when
    // the expected value is 0.
    EXPECT_NEAR(p, c.expected, 1e-15 + 1e-13 * c.expected)
        << (c.atLeast ? "at least " : "exactly ") << c.k << " " << c.n << " " << c.s;
  }
}

// The tail probability is the sum of the exact ones above it, and the exact ones sum to 1.
TEST(NumericalRoutines, DiceTailsAgreeWithExactSums) {
  const int32_t k = 6, n = 4;
  double total = 0;
  for (int32_t s = n; s <= k * n; ++s) {
    double tail = 0;
    for (int32_t t = s; t <= k * n; ++t) tail += diceSumExactlyProbability(k, n, t);
    EXPECT_NEAR(diceSumAtLeastProbability(k, n, s), tail, 1e-14) << s;
    total += diceSumExactlyProbability(k, n, s);
  }
  EXPECT_NEAR(total, 1.0, 1e-14);
}

TEST(NumericalRoutines, DiceWorkIsBounded) {
  // 350000 is the mean sum of 100000 six-sided dice, so NaN here means the work was refused, not
  // that the sum is impossible.
  EXPECT_TRUE(std::isnan(diceSumExactlyProbability(6, 100000, 350000)));
  EXPECT_TRUE(std::isnan(diceSumAtLeastProbability(2, 1100000000, 2000000000)));
  EXPECT_FALSE(std::isnan(diceSumExactlyProbability(2, 1000, 1500)));  // 500 heads in 1000 tosses
}

TEST(NumericalRoutines, InverseErrorFunction) {
  EXPECT_EQ(NumericalRoutines::inverseErrorFunction(0), 0.0);
  for (double x : {1.0, -1.0, 1.5, double(NAN)})
    EXPECT_TRUE(std::isnan(NumericalRoutines::inverseErrorFunction(x))) << x;
  // erf undoes the inverse, so no table of expected results is needed; the inputs cover both
  // signs, the centre and the tails.
  for (double x : {0.5, -0.9, 0.999, -0.99999, 1e-10, 0.03, 0.96}) {
    EXPECT_NEAR(std::erf(NumericalRoutines::inverseErrorFunction(x)), x, 4e-16 + 2e-16 * std::fabs(x)) << x;
  }
}

TEST(StandardAtmosphere, TemperatureAndPressure) {
  EXPECT_DOUBLE_EQ(StandardAtmosphere::isaTemperature(0), 15.0);
  EXPECT_DOUBLE_EQ(StandardAtmosphere::isaTemperature(11000), -56.5);
  EXPECT_DOUBLE_EQ(StandardAtmosphere::isaTemperature(-2000), 28.0);
  EXPECT_DOUBLE_EQ(StandardAtmosphere::isaTemperature(84852), -86.204);
  EXPECT_DOUBLE_EQ(StandardAtmosphere::isaPressure(0), 101325.0);
  // The end heights -2000 and 84852 still have a temperature above; half a unit beyond either
  // gives NaN.
  for (double h : {-2000.5, 84852.5, double(NAN)}) {
    EXPECT_TRUE(std::isnan(StandardAtmosphere::isaTemperature(h))) << h;
    EXPECT_TRUE(std::isnan(StandardAtmosphere::isaPressure(h))) << h;
  }
  // Each layer's base pressure is what the layer below reaches at its top.
  const double bases[] = {11000, 20000, 32000, 47000, 51000, 71000};
  for (double h : bases) {
    // Pressure hardly changes over 1e-6 of height, so a ratio further from 1 would mean a jump
    // between layers.
    EXPECT_NEAR(StandardAtmosphere::isaPressure(h) / StandardAtmosphere::isaPressure(h + 1e-6), 1.0, 1e-4) << h;
  }
}

}  // namespace
