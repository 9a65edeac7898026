/*
 * Evaluates one-input functions by numeric code, with a real path and a complex path.
 * valueWithComplex normalises the input and, when it is real, offers it to realValue first; a
 * false answer there, or a nonreal input, leads to the complex switch. realValue in turn takes the
 * common functions from commonRealValue and passes a group of real-only codes to valueWithDouble.
 * A code added to one switch therefore has to be checked against the others. Angles are converted
 * to radians before a trigonometric call and back to the angle mode after an inverse one.
 */
#include "Classes/expression/UnivarFunctionValues.h"

#include <cmath>

#include "Classes/expression/FractionText.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/NumericalRoutines.h"
#include "Classes/expression/QVComplex.h"
#include "Classes/expression/StandardAtmosphere.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace UnivarFunctionValues {
namespace {

using ComplexMath::kNaN;
using QVIntegerConversion::saturatingInt32;
namespace Texts = FunctionTables::Texts;

ComplexDouble realNumber(double x) { return {x, 0.0}; }

// Results that are numerically zero for a nonzero angle (sin 180°, cos 90°) are made exactly zero.
ComplexDouble snapped(ComplexDouble result, ComplexDouble z) {
  // The input is tested too, so that a tiny result of a tiny angle survives: in radians sin(1e-16)
  // stays 1e-16, while about 1.2e-16 for sin 180° becomes 0.
  if (ComplexMath::modulus(z) > 1e-15 && ComplexMath::modulus(result) < 1e-15) return {0.0, 0.0};
  return result;
}

// csin and ccos of a real angle have the real sine and cosine as real part, to the last bit; the
// real functions give them at a fraction of the cost, which graphs feel.
ComplexDouble sineOrCosine(bool sine, ComplexDouble angle) {
  if (angle.imag() == 0.0) return {sine ? std::sin(angle.real()) : std::cos(angle.real()), 0.0};
  return sine ? ComplexMath::sin(angle) : ComplexMath::cos(angle);
}

// The real angle x in radians, and a real angle in radians in the angle mode, as angleToRadians
// and radiansToAngleMode compute their real parts.
double realAngleInRadians(double x, int32_t angleMode) {
  return angleMode == kDegrees ? x * ComplexMath::kPi / 180.0 : x;
}
double realAngleInAngleMode(double radians, int32_t angleMode) {
  return angleMode == kDegrees ? radians * 180.0 / ComplexMath::kPi : radians;
}

// The exact values at multiples of 90 degrees, indexed by quarter turn.
struct QuarterTurnValues {
  double values[4];
};
// A pole in these tables is an answer, not a refusal: realValue returns true with NaN, so the
// complex evaluation is not consulted.
constexpr double kPole = kNaN;
constexpr QuarterTurnValues kCosecant = {{kPole, 1, kPole, -1}};
constexpr QuarterTurnValues kSecant = {{1, kPole, -1, kPole}};
// The table gives exactly 0 at 90°, where 1 / tan would leave about 6e-17 because π/2 is rounded.
constexpr QuarterTurnValues kCotangent = {{kPole, 0, kPole, 0}};

// The reciprocal of a real value, where it is no pole.
bool reciprocalOf(double x, double& value) {
  // On false, value is left untouched and the caller falls through to ComplexMath::reciprocal,
  // which decides the result at zero. A NaN passes the test and gives NaN with true.
  if (x == 0) return false;
  value = 1.0 / x;
  return true;
}

ComplexDouble refuseComplex(const char* alert) {
  UIAlertView_additions::oneShotAlertWithText(alert);
  return ComplexMath::undefined();
}

// A uniformly drawn integer from 0 to |r| − 1 for r = round(x); |r| saturates at 2147483647.
ComplexDouble randomInteger(double x) {
  const double r = std::round(x);
  // This test has to precede the integer conversion, which is undefined for NaN and infinity. The
  // cap in the next step keeps large finite values in range for the same reason.
  if (!std::isfinite(r)) return ComplexMath::undefinedReal();
  const uint32_t bound = static_cast<uint32_t>(std::min(std::fabs(r), 2147483647.0));
  // Keeps the remainder below from dividing by zero, for example for x = 0.3. An input of −6.4
  // rounds to −6 and draws from 0 to 5.
  if (bound == 0) return {0.0, 0.0};
  return realNumber(static_cast<double>(QVRandomSource::random32() % bound));
}

}  // namespace

ComplexDouble angleToRadians(ComplexDouble z, int32_t angleMode) {
  if (angleMode != kDegrees) return z;
  return {z.real() * ComplexMath::kPi / 180.0, z.imag() * ComplexMath::kPi / 180.0};
}

ComplexDouble radiansToAngleMode(ComplexDouble z, int32_t angleMode) {
  if (angleMode != kDegrees) return z;
  return {z.real() * 180.0 / ComplexMath::kPi, z.imag() * 180.0 / ComplexMath::kPi};
}

// True means that value is final, even when it is NaN or infinite; false means that the complex
// switch must decide. Cases that reject a non-finite x do so before computing, and the others let
// it run through the real call.
bool realValue(int32_t code, double x, int32_t angleMode, double& value) {
  const bool finite = std::isfinite(x);
  int32_t quarter = 0;
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 23:
    case 24:
    case 26: return commonRealValue(code, x, angleMode, value);
    case 5:
    case 6:
      // Written as a negated comparison so that NaN is refused as well; fabs(x) > 1 would let it
      // through. An input of 2 is refused and gets its value from the complex arcsine or
      // arccosine.
      if (!(std::fabs(x) <= 1)) return false;
      value = realAngleInAngleMode(code == 5 ? std::asin(x) : std::acos(x), angleMode);
      return true;
    case 7:
      if (!finite) return false;
      value = realAngleInAngleMode(std::atan(x), angleMode);
      return true;
    case 8:
      if (!finite || x == 0) return false;
      value = realAngleInAngleMode(std::atan(1.0 / x), angleMode);
      return true;
    case 9:
    case 10: {
      if (!finite) return false;
      const double reciprocal = 1.0 / x;
      // Covers two refusals at once: x = 0.5 has reciprocal 2, outside the range of the real call,
      // and x = 0 has an infinite one. For code 9 in degrees, x = 2 gives acos(0.5), about 60.
      if (!(std::fabs(reciprocal) <= 1)) return false;
      value = realAngleInAngleMode(code == 9 ? std::acos(reciprocal) : std::asin(reciprocal), angleMode);
      return true;
    }
    case 11:
    case 12:
    case 13: {
      const QuarterTurnValues& exact = code == 11 ? kCosecant : code == 12 ? kSecant : kCotangent;
      // Comes before the general formula so that multiples of 90° take table values. For x = −90
      // the quarter is 3, giving −1 for code 11 and the pole for code 12. In radians this test
      // fails and the reciprocal below is used.
      if (exactQuarterTurn(x, angleMode, quarter)) {
        value = exact.values[quarter];
        return true;
      }
      if (!finite) return false;
      const double angle = realAngleInRadians(x, angleMode);
      return reciprocalOf(code == 11 ? std::sin(angle) : code == 12 ? std::cos(angle) : std::tan(angle), value);
    }
    case 14:
    case 15:
    case 16:
      if (!finite) return false;
      value = code == 14 ? std::cosh(x) : code == 15 ? std::sinh(x) : std::tanh(x);
      return true;
    case 17:
    case 18:
    case 19:
      if (!finite) return false;
      return reciprocalOf(code == 17 ? std::tanh(x) : code == 18 ? std::cosh(x) : std::sinh(x), value);
    case 20: value = x * 0.017453292519943295; return true;
    case 21: value = x * 57.29577951308232; return true;
    case 22:
    case 47: value = x; return true;
    case 25:
      if (std::isnan(x)) return false;
      // The root is taken of the magnitude and the sign put back, so −8 gives −2 and stays real.
      // The complex case of this code is thus left with NaN and nonreal inputs, for which it takes
      // the principal root.
      value = x < 0 ? -ComplexMath::realRoot(-x, 3) : ComplexMath::realRoot(x, 3);
      return true;
    // Uses x! = Γ(x + 1), so 5 gives Γ(6) = 120 and fractions have values too. The result
    // overflows to infinity from about 170.6 on, so 171 is already infinite.
    case 27: value = std::tgamma(x + 1); return true;
    case 30: value = std::round(x); return true;
    // The cumulative normal distribution expressed through erf: 0 gives 0.5 and 1.96 gives about
    // 0.975.
    case 36:
      if (!finite) return false;
      value = std::exp((x * x) * -0.5) * 0.3989422804014327;
      return true;
    case 39: value = (std::erf(x / 1.4142135623730951) + 1) * 0.5; return true;
    case 46: value = x == 0 ? 1.0 : 0.0; return true;
    case 48: value = 0.0; return true;
    // The argument of a real number, 0 or π. It is in radians whatever the angle mode: −3 gives
    // 3.14159 in degree mode as well.
    case 50: value = std::atan2(0.0, x); return true;
    case 68: value = NumericalRoutines::inverseErrorFunction(x); return true;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 65:
    case 66:
    // These codes answer true for every real x, so a NaN from valueWithDouble, such as one for an
    // input out of range, is the final result and raises no complex-input alert.
    case 67: value = valueWithDouble(code, x); return true;
    default:  // 28, 29, 49 and the functions without a real call
      return false;
  }
}

ComplexDouble valueWithComplex(int32_t code, ComplexDouble input, int32_t angleMode) {
  const ComplexDouble z = ComplexMath::withUnsignedZeros(input);
  const bool real = complexIsReal(z);
  const double x = z.real();
  double value = 0;
  // A real input reaches the switch below only when realValue declines it, as for the square root
  // of −4. The cases there must therefore handle such reals besides nonreal inputs.
  if (real && realValue(code, x, angleMode, value)) return realNumber(value);
  switch (code) {
    case 1: return realNumber(ComplexMath::modulus(z));
    case 2: return snapped(sineOrCosine(true, angleToRadians(z, angleMode)), z);
    case 3: return snapped(sineOrCosine(false, angleToRadians(z, angleMode)), z);
    case 4: return snapped(ComplexMath::tan(angleToRadians(z, angleMode)), z);
    case 5: return radiansToAngleMode(ComplexMath::asin(z), angleMode);
    case 6: return radiansToAngleMode(ComplexMath::acos(z), angleMode);
    case 7: return radiansToAngleMode(ComplexMath::atan(z), angleMode);
    case 8: return radiansToAngleMode(ComplexMath::atan(ComplexMath::reciprocal(z)), angleMode);
    case 9: return radiansToAngleMode(ComplexMath::acos(ComplexMath::reciprocal(z)), angleMode);
    case 10: return radiansToAngleMode(ComplexMath::asin(ComplexMath::reciprocal(z)), angleMode);
    case 11: return ComplexMath::reciprocal(ComplexMath::sin(angleToRadians(z, angleMode)));
    case 12: return ComplexMath::reciprocal(ComplexMath::cos(angleToRadians(z, angleMode)));
    case 13: return ComplexMath::reciprocal(ComplexMath::tan(angleToRadians(z, angleMode)));
    case 14: return ComplexMath::cosh(z);
    case 15: return ComplexMath::sinh(z);
    case 16: return ComplexMath::tanh(z);
    case 17: return ComplexMath::reciprocal(ComplexMath::tanh(z));
    case 18: return ComplexMath::reciprocal(ComplexMath::cosh(z));
    case 19: return ComplexMath::reciprocal(ComplexMath::sinh(z));
    case 20: return ComplexMath::scale(z, 0.017453292519943295);
    case 21: return ComplexMath::scale(z, 57.29577951308232);
    case 22: return z;
    case 23: return ComplexMath::log(z);
    case 24: return ComplexMath::scale(ComplexMath::log(z), 1.0 / 2.302585092994046);
    case 25: return QVComplex::principalCubeRoot(z);
    case 26:
      // Gives a real part of exactly zero: −4 becomes 0 + 2i.
      if (real && x < 0) return {0.0, std::sqrt(-x)};
      return ComplexMath::sqrt(z);
    case 27: return refuseComplex(Texts::kComplexFactorialAlert);
    case 28: return negation(z);
    case 29:
      if (!real) return ComplexMath::undefinedReal();
      return randomInteger(x);
    // Each part is rounded separately, halves away from zero: 1.5 − 2.5i becomes 2 − 3i.
    case 30: return {std::round(x), std::round(z.imag())};
    case 36: {
      const ComplexDouble exponent = ComplexMath::scale(ComplexMath::multiply(z, z), -0.5);
      return ComplexMath::scale(ComplexMath::exp(exponent), 0.3989422804014327);
    }
    case 39: return refuseComplex(Texts::kComplexErrorFunctionArgumentAlert);
    case 41:
    case 42:
    // Unlike the refused functions, these display conversions alert but hand the input back
    // unchanged, so the calculation keeps its value.
    case 43: UIAlertView_additions::oneShotAlertWithText(Texts::kComplexFractionAlert); return z;
    case 44:
    case 45: return refuseComplex(Texts::kComplexRoundingAlert);
    case 46: return realNumber(ComplexMath::isZero(z) ? 1.0 : 0.0);
    case 47: return realNumber(x);
    case 48: return realNumber(z.imag());
    case 49: return std::conj(z);
    case 50: return realNumber(ComplexMath::argument(z));
    case 51: return refuseComplex(Texts::kComplexErfAlert);
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57: return refuseComplex(Texts::kComplexBesselAlert);
    case 68: return refuseComplex(Texts::kComplexErrorFunctionArgumentAlert);
    default:  // 0, 31 to 35 and 65 to 67 of complex inputs, 40 (user functions evaluate themselves),
              // matrix functions, codes outside the table
      return ComplexMath::undefined();
  }
}

double valueWithDouble(int32_t code, double x) {
  switch (code) {
    case 31:  // the speed of sound in m/s at a temperature in °C
      // Below absolute zero the square root would have a negative operand. At −273.15 itself the
      // result is 0, and 15 °C gives about 340.3.
      if (x < -273.15 || x > 1000000) return kNaN;
      return 20.04574 * std::sqrt(x + 273.15);
    case 32: return StandardAtmosphere::isaTemperature(x);
    case 33: return StandardAtmosphere::isaPressure(x);
    case 34:
    case 35: {
      // Density from the gas law: molar mass of air over the gas constant; then slugs per cubic foot.
      const double density =
          StandardAtmosphere::isaPressure(x) * 0.0289644 / ((StandardAtmosphere::isaTemperature(x) + 273.15) * 8.31432);
      return code == 35 ? density : density / 14.5939029 * 0.028316846592;
    }
    case 41:
    case 42: return fractionValue(x);
    case 43: return x;
    case 44: {
      const double r = std::round(x);
      // Rounds up: 2.3 rounds to 2, which is below x, so the result is 3; −2.5 rounds to −3 and
      // becomes −2.
      return r >= x ? r : r + 1;
    }
    case 45: return std::floor(x);
    case 51: return std::erf(x);
    case 52: return ::j0(x);
    case 53: return ::j1(x);
    case 54: return ::jn(2, x);
    case 55: return ::y0(x);
    case 56: return ::y1(x);
    case 57: return ::yn(2, x);
    case 65: {
      if (!std::isfinite(x)) return kNaN;
      // A square wave of period 2, chosen by the parity of the floor: 2.7 gives 1 and −0.5, whose
      // floor is −1, gives −1.
      return saturatingInt32(std::floor(x)) % 2 == 0 ? 1.0 : -1.0;
    }
    // A sawtooth that also rises for negative x, because floor goes downwards: −0.25 gives 0.75.
    case 66: return x - std::floor(x);
    case 67: {
      const double n = std::floor(x);
      // A triangle wave: it rises after an even floor and falls after an odd one, so 0.75 and 1.25
      // both give 0.75. The remainder of a negative odd n is −1, hence the comparison with 0 and
      // not with 1.
      return std::fmod(n, 2.0) != 0.0 ? n + 1 - x : x - n;
    }
    // A code reaching this point is a caller's mistake; realValue passes on just the codes listed
    // above.
    default: reportErrorCondition(); return kNaN;
  }
}

}  // namespace UnivarFunctionValues
