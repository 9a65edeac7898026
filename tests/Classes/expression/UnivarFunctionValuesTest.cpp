/*
 * Compares the numeric results of the one-input functions with known values by calling
 * valueWithComplex directly, with a function code, a complex input and an angle mode, and no
 * parser in between. Most tests pass a table of rows to one helper, which checks each row within
 * its own tolerance. Random draws are checked by range instead, since their values cannot be
 * predicted. Refused complex inputs are checked for the value they give and for the alert they
 * leave in a shared static list, so that fixture clears the list before and after its tests.
 */
#include "Classes/expression/UnivarFunctionValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "tests/Classes/expression/ComplexExpect.h"

using complex_expect::realNaN;
using complex_expect::sameComplex;
using complex_expect::undefinedBoth;
using UnivarFunctionValues::kDegrees;
using UnivarFunctionValues::kRadians;
using UnivarFunctionValues::valueWithComplex;

namespace {

constexpr double nan = ComplexMath::kNaN;
constexpr double pi = ComplexMath::kPi;

// One row of a table. A tolerance of 0 demands the exact value and is used where a result is
// looked up, snapped or otherwise free of rounding; rows that leave it out get 1e-15.
struct Case {
  const char* what;
  int32_t code;
  ComplexDouble z;
  int32_t angleMode;
  ComplexDouble expected;
  double tolerance = 1e-15;
};

void expectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the label tells
    // which row failed.
    EXPECT_TRUE(sameComplex(valueWithComplex(c.code, c.z, c.angleMode), c.expected, c.tolerance)) << c.what;
  }
}

TEST(UnivarFunctionValues, ExactValuesAtQuarterTurnsInDegrees) {
  // The exact results apply to real multiples of 90 degrees, negative ones and those beyond a full
  // turn included: tan(-270) is the same pole as tan(90). An imaginary part as small as 1e-300
  // leaves this path, and the tangent is then computed as a huge finite number. Snapping to 0
  // cannot depend on the size of the result alone, because sin(1e-16) must stay 1e-16 while the
  // similar rounding residue of sin(pi) must become 0.
  expectCases({
      {"tan(90) is a pole", 4, {90, 0}, kDegrees, realNaN},
      {"tan(-270) is a pole", 4, {-270, 0}, kDegrees, realNaN},
      {"tan(180)", 4, {180, 0}, kDegrees, {0, 0}, 0},
      {"sec(180)", 12, {180, 0}, kDegrees, {-1, 0}, 0},
      {"sec(90) is a pole", 12, {90, 0}, kDegrees, realNaN},
      {"csc(270)", 11, {270, 0}, kDegrees, {-1, 0}, 0},
      {"csc(-90)", 11, {-90, 0}, kDegrees, {-1, 0}, 0},
      {"csc(0) is a pole", 11, {0, 0}, kDegrees, realNaN},
      {"cot(90)", 13, {90, 0}, kDegrees, {0, 0}, 0},
      {"cot(360) is a pole", 13, {360, 0}, kDegrees, realNaN},
      {"sin(180) snaps to 0", 2, {180, 0}, kDegrees, {0, 0}, 0},
      {"cos(90) snaps to 0", 3, {90, 0}, kDegrees, {0, 0}, 0},
      {"sin(30)", 2, {30, 0}, kDegrees, {0.5, 0}, 2e-16},
      {"a complex angle is computed", 4, {90, 1e-300}, kDegrees, {1.6331239353195370e16, 0}, 1e-3},
      {"tan(90) in radians is computed", 4, {90, 0}, kRadians, {-1.995200412208242, 0}},
      {"sin(pi) in radians snaps", 2, {pi, 0}, kRadians, {0, 0}, 0},
      {"a tiny angle keeps its sine", 2, {1e-16, 0}, kRadians, {1e-16, 0}},
  });
}

// The sine and cosine of a real angle are those of the complex functions, to the last bit.
TEST(UnivarFunctionValues, RealSinesAreTheComplexOnes) {
  // The samples run from tiny to enormous angles, where two different ways of reducing the angle
  // to one turn would give visibly different results. The comparison is therefore exact.
  for (double x : {0.5, -2.0, 3.0, 1e-300, 123456.789, 1e22, -1e300, 7.0e15}) {
    EXPECT_EQ(valueWithComplex(2, {x, 0}, kRadians).real(), ComplexMath::sin({x, 0}).real()) << x;
    EXPECT_EQ(valueWithComplex(3, {x, 0}, kRadians).real(), ComplexMath::cos({x, 0}).real()) << x;
  }
}

// tan(45°) is computed, not looked up: only multiples of 90 degrees are exact.
TEST(UnivarFunctionValues, OtherAnglesAreComputed) {
  const ComplexDouble tan45 = valueWithComplex(4, {45, 0}, kDegrees);
  // 45 degrees in radians is pi/4, which a double can only approximate, so the computed tangent
  // misses 1 slightly. An exact 1 here would mean that the value came by another route.
  EXPECT_NE(tan45.real(), 1.0);
  EXPECT_NEAR(tan45.real(), 1.0, 1e-15);
}

TEST(UnivarFunctionValues, InverseTrigonometryConvertsToTheAngleMode) {
  // In degrees both parts of a complex result are scaled by 180/pi: asin(2) has the imaginary part
  // 1.31696 in radians and 1.31696 × 57.29578 = 75.456 in degrees. acot(0) must give pi/2 even
  // though the reciprocal of its input is not finite.
  expectCases({
      {"asin(2) is complex", 5, {2, 0}, kRadians, {pi / 2, 1.3169578969248166}},
      {"asin(2) in degrees", 5, {2, 0}, kDegrees, {90, 75.4561292902169}, 1e-14},
      {"acos(0.5) in degrees", 6, {0.5, 0}, kDegrees, {60, 0}, 1e-14},
      {"acot(1) in degrees", 8, {1, 0}, kDegrees, {45, 0}, 1e-14},
      {"acot(0)", 8, {0, 0}, kRadians, {pi / 2, 0}},
      {"asec(2) is acos(1/2)", 9, {2, 0}, kRadians, {1.0471975511965979, 0}},
      {"acsc(2) is asin(1/2)", 10, {2, 0}, kRadians, {0.5235987755982989, 0}},
  });
}

TEST(UnivarFunctionValues, RootsLogarithmsAndPowers) {
  // A negative real input to cbrt takes the real root, -2 for -8, and not the principal complex
  // root 1+1.732i. A complex input does take the principal root: 8i has size 8 and angle 90°, so
  // the root has size 2 and angle 30°, which is 1.732+i. log(1000) is required to be exactly 3,
  // which dividing two rounded natural logarithms need not give. log(-10) has the imaginary part
  // pi/ln(10) = 1.3644.
  expectCases({
      {"sqrt(-4)", 26, {-4, 0}, kRadians, {0, 2}, 0},
      {"sqrt(2i)", 26, {0, 2}, kRadians, {1, 1}},
      {"cbrt(-8) is the real root", 25, {-8, 0}, kRadians, {-2, 0}, 0},
      {"cbrt(27)", 25, {27, 0}, kRadians, {3, 0}, 0},
      {"cbrt(-216)", 25, {-216, 0}, kRadians, {-6, 0}, 0},
      {"cbrt(0.125)", 25, {0.125, 0}, kRadians, {0.5, 0}, 0},
      {"cbrt(8i)", 25, {0, 8}, kRadians, {1.7320508075688772, 1}},
      {"ln(-1)", 23, {-1, 0}, kRadians, {0, pi}},
      {"ln(0)", 23, {0, 0}, kRadians, {-ComplexMath::kInfinity, 0}},
      {"log(100)", 24, {100, 0}, kRadians, {2, 0}, 0},
      {"log(1000) is exactly 3", 24, {1000, 0}, kRadians, {3, 0}, 0},
      {"log(-10)", 24, {-10, 0}, kRadians, {1, 1.3643763538418414}},
      {"negation", 28, {2, -3}, kRadians, {-2, 3}, 0},
      {"abs", 1, {3, 4}, kRadians, {5, 0}, 0},
      {"bell(0)", 36, {0, 0}, kRadians, {0.3989422804014327, 0}, 0},
      {"degToRad(180)", 20, {180, 0}, kRadians, {pi, 0}, 0},
      {"radToDeg(pi)", 21, {pi, 0}, kRadians, {180, 0}},
      {"coth(1)", 17, {1, 0}, kRadians, {1.3130352854993312, 0}},
  });
}

TEST(UnivarFunctionValues, RoundingPartsAndWaves) {
  // roundUp and roundDown go toward plus and minus infinity, not away from or toward zero: -2.5
  // becomes -2 and -3. round(2.5) is 3, so halves do not go to the even neighbour, and the two
  // parts are rounded separately. The waves must also continue correctly below zero:
  // sawtoothWave(-0.25) is -0.25 + 1 = 0.75. Codes outside the table, 0, 69 and -1 here, must give
  // an undefined value rather than index past its ends.
  expectCases({
      {"fact(5)", 27, {5, 0}, kRadians, {120, 0}, 0},
      {"fact(0.5)", 27, {0.5, 0}, kRadians, {0.886226925452758, 0}},
      {"roundUp(2.5)", 44, {2.5, 0}, kRadians, {3, 0}, 0},
      {"roundUp(2.2)", 44, {2.2, 0}, kRadians, {3, 0}, 0},
      {"roundUp(-2.5)", 44, {-2.5, 0}, kRadians, {-2, 0}, 0},
      {"roundDown(-2.5)", 45, {-2.5, 0}, kRadians, {-3, 0}, 0},
      {"round(2.5+3.5i)", 30, {2.5, 3.5}, kRadians, {3, 4}, 0},
      {"not(0)", 46, {0, 0}, kRadians, {1, 0}, 0},
      {"not(i)", 46, {0, 1}, kRadians, {0, 0}, 0},
      {"Re", 47, {2, 3}, kRadians, {2, 0}, 0},
      {"Im", 48, {2, 3}, kRadians, {3, 0}, 0},
      {"conj", 49, {2, 3}, kRadians, {2, -3}, 0},
      {"arg(-1)", 50, {-1, 0}, kRadians, {pi, 0}, 0},
      {"squareWave(0.5)", 65, {0.5, 0}, kRadians, {1, 0}, 0},
      {"squareWave(1.5)", 65, {1.5, 0}, kRadians, {-1, 0}, 0},
      {"squareWave(-0.5)", 65, {-0.5, 0}, kRadians, {-1, 0}, 0},
      {"squareWave of infinity", 65, {ComplexMath::kInfinity, 0}, kRadians, realNaN},
      {"triangleWave(1.5)", 67, {1.5, 0}, kRadians, {0.5, 0}, 0},
      {"triangleWave(-0.5)", 67, {-0.5, 0}, kRadians, {0.5, 0}, 0},
      {"sawtoothWave(-0.25)", 66, {-0.25, 0}, kRadians, {0.75, 0}, 0},
      {"a complex wave is undefined", 66, {0.5, 1}, kRadians, undefinedBoth},
      {"cumNormDist(0)", 39, {0, 0}, kRadians, {0.5, 0}, 0},
      {"invErf(0)", 68, {0, 0}, kRadians, {0, 0}, 0},
      {"invErf(1)", 68, {1, 0}, kRadians, realNaN},
      {"toDecimal keeps the value", 43, {0.1, 0}, kRadians, {0.1, 0}, 0},
      {"toFraction snaps to the fraction", 41, {0.33333333, 0}, kRadians, {1.0 / 3, 0}},
      {"det of a number", 58, {2, 0}, kRadians, undefinedBoth},
      {"no function", 0, {2, 0}, kRadians, undefinedBoth},
      {"a code past the table", 69, {2, 0}, kRadians, undefinedBoth},
      {"a negative code", -1, {2, 0}, kRadians, undefinedBoth},
  });
}

TEST(UnivarFunctionValues, StandardAtmosphereAndSound) {
  // The temperature falls by 6.5 degrees per kilometre from 15 at sea level, so 11000 m gives 15 -
  // 71.5 = -56.5. The two density rows describe the same air in different units. -300 lies below
  // absolute zero in degrees Celsius, so there is no speed of sound to give.
  expectCases({
      {"ISATemp(11000)", 32, {11000, 0}, kRadians, {-56.5, 0}, 0},
      {"ISATemp above the atmosphere", 32, {84853, 0}, kRadians, realNaN},
      {"ISAPressure(0)", 33, {0, 0}, kRadians, {101325, 0}, 0},
      {"ISADensityKgM3(0)", 35, {0, 0}, kRadians, {1.2249991558877122, 0}, 1e-12},
      {"ISADensitySlugsFt3(0)", 34, {0, 0}, kRadians, {0.0023768907748866713, 0}, 1e-12},
      {"cSoundInAir(-300)", 31, {-300, 0}, kRadians, realNaN},
      {"cSoundInAir(0)", 31, {0, 0}, kRadians, {331.30096092543545, 0}},
      {"a complex altitude", 33, {0, 1}, kRadians, undefinedBoth},
  });
}

TEST(UnivarFunctionValues, RandomIntegers) {
  for (double r : {6.0, -6.0, 5.6}) {
    // One draw could miss a wrong bound by luck, so 200 are taken for each input. The bounds 6, -6
    // and 5.6 share the range 0 to 5: the sign has no effect and the upper end is left out.
    for (int draw = 0; draw < 200; ++draw) {
      const ComplexDouble v = valueWithComplex(29, {r, 0}, kRadians);
      ASSERT_EQ(v.imag(), 0.0);
      ASSERT_TRUE(v.real() >= 0 && v.real() <= 5 && v.real() == std::floor(v.real())) << v.real();
    }
  }
  // A bound of 0.4 leaves 0 as the only possible draw, so this result can be compared exactly.
  EXPECT_TRUE(sameComplex(valueWithComplex(29, {0.4, 0}, kRadians), {0, 0}, 0));
  EXPECT_TRUE(sameComplex(valueWithComplex(29, {nan, 0}, kRadians), realNaN));
  EXPECT_TRUE(sameComplex(valueWithComplex(29, {ComplexMath::kInfinity, 0}, kRadians), realNaN));
  EXPECT_TRUE(sameComplex(valueWithComplex(29, {6, 1}, kRadians), realNaN));
  // Beyond the 32-bit range the bound saturates instead of overflowing.
  const ComplexDouble huge = valueWithComplex(29, {-1e20, 0}, kRadians);
  // The upper end is excluded here too, so even a saturated bound gives a draw below 2147483647.
  EXPECT_TRUE(huge.real() >= 0 && huge.real() < 2147483647.0);
}

// The list of shown texts outlives a test. A text left over from earlier would suppress the alert
// expected here and would also break the comparison of the whole list.
class UnivarAlertsTest : public ::testing::Test {
 protected:
  void SetUp() override { UIAlertView_additions::resetShownAlertsForTesting(); }
  void TearDown() override { UIAlertView_additions::resetShownAlertsForTesting(); }
};

// Each refused complex input shows its alert once per run and gives the stated value.
TEST_F(UnivarAlertsTest, ComplexInputsOfRealFunctions) {
  namespace T = FunctionTables::Texts;
  struct AlertCase {
    int32_t code;
    const char* alert;
    ComplexDouble expected;
  };
  const ComplexDouble i{0, 1};
  // Some codes share a text: 39 with 68, 41 with 42, and 52 with 57. The order of the rows
  // matters, because the list checked below is in order of first showing.
  const std::vector<AlertCase> cases = {
      {27, T::kComplexFactorialAlert, undefinedBoth},
      {39, T::kComplexErrorFunctionArgumentAlert, undefinedBoth},
      {68, T::kComplexErrorFunctionArgumentAlert, undefinedBoth},
      {41, T::kComplexFractionAlert, i},
      {42, T::kComplexFractionAlert, i},
      {44, T::kComplexRoundingAlert, undefinedBoth},
      {51, T::kComplexErfAlert, undefinedBoth},
      {52, T::kComplexBesselAlert, undefinedBoth},
      {57, T::kComplexBesselAlert, undefinedBoth},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(valueWithComplex(c.code, i, kRadians), c.expected)) << c.code;
    // The same call again must give the same value, so the refusal cannot depend on whether the
    // alert was actually shown.
    EXPECT_TRUE(sameComplex(valueWithComplex(c.code, i, kRadians), c.expected)) << c.code;
  }
  // Nine codes called twice make eighteen refusals but leave only six different texts.
  const std::vector<std::string> expected = {T::kComplexFactorialAlert, T::kComplexErrorFunctionArgumentAlert,
                                             T::kComplexFractionAlert,  T::kComplexRoundingAlert,
                                             T::kComplexErfAlert,       T::kComplexBesselAlert};
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), expected);
  // ComplexDouble inputs that the atmosphere and the waves refuse give no alert.
  valueWithComplex(33, i, kRadians);
  // The results are ignored here; the calls are made only to see whether the list grows.
  valueWithComplex(65, i, kRadians);
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts().size(), expected.size());
}

}  // namespace
