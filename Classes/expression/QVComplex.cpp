/*
 * Turns a complex double into an object, its principal cube root and its display text. Both public
 * descriptions go through descriptionWithPartsTolerance, and both factory methods go through
 * initWithComplex.
 */
#include "Classes/expression/QVComplex.h"

#include <cmath>

#include "Classes/expression/MyMath.h"
#include "Platform/Foundation/NSStringFormat.h"

Ref<QVComplex> QVComplex::newComplexWithDouble(double x) { return alloc<QVComplex>()->initWithComplex({x, 0.0}); }

Ref<QVComplex> QVComplex::newComplexWithComplex(ComplexDouble z) { return alloc<QVComplex>()->initWithComplex(z); }

Ref<QVComplex> QVComplex::initWithComplex(ComplexDouble z) {
  z_ = z;
  return self<QVComplex>();
}

Ref<QVComplex> QVComplex::cubeRoot() const { return newComplexWithComplex(principalCubeRoot(z_)); }

ComplexDouble QVComplex::principalCubeRoot(ComplexDouble z) {
  if (complexHasNaN(z)) return ComplexMath::undefined();
  // Exact for perfect cubes, so ∛27 is 3 rather than a rounding of e^(ln 27 / 3).
  const double root = ComplexMath::realRoot(ComplexMath::modulus(z), 3);
  // The argument of a negative real is π, so -8 has root 2 and angle π/3 and gives about 1 +
  // 1.732i, not -2.
  const double angle = ComplexMath::argument(z);
  // On the positive real axis the root stays real: a real +∞ does not pick up ∞·0 = NaN.
  if (angle == 0.0) return {root, 0.0};
  return {root * std::cos(angle / 3.0), root * std::sin(angle / 3.0)};
}

std::string QVComplex::descriptionWithPartsTolerance(double real, double imaginary, double tolerance) {
  auto below = [tolerance](double v) { return std::fabs(v) < tolerance; };
  std::string imaginaryText;
  // A negligible imaginary part leaves the text empty, which the later lines read as "nothing to
  // append".
  if (below(imaginary)) {
  } else if (below(imaginary - 1)) {
    imaginaryText = "+i";
  } else if (below(imaginary + 1)) {
    imaginaryText = "-i";
  } else {
    // "%g" writes its own minus sign, so only positive values need an explicit plus.
    imaginaryText = NSStringWithFormat(imaginary > 0 ? "+%gi" : "%gi", imaginary);
  }
  if (!below(real)) return NSStringWithFormat("%g", real) + imaginaryText;
  if (imaginaryText.empty()) return "0";
  // Without a real part the leading plus goes: 2.5i is built as "+2.5i" and returned as "2.5i".
  return imaginaryText[0] == '+' ? imaginaryText.substr(1) : imaginaryText;
}

std::string QVComplex::description() const { return descriptionWithPartsTolerance(z_.real(), z_.imag(), 1e-11); }

std::string QVComplex::roundedDescription() const {
  const double re = std::fabs(z_.real()) < 1e-11 ? 0.0 : z_.real();
  const double im = std::fabs(z_.imag()) < 1e-11 ? 0.0 : z_.imag();
  return descriptionWithPartsTolerance(re, im, 1e-11);
}
