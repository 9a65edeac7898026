/*
 * Does complex arithmetic on pairs of decimals, where each operation answers a new object and
 * leaves its operands unchanged. Multiplication runs its four partial products through the
 * saturating multiply and the bound check before combining them. The other operations use the
 * plain rounding helpers, and division answers nil when the divisor's squared modulus is zero. A
 * nil operand stands for zero throughout.
 */
#include "Classes/expression/DecimalComplex.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

NSDecimal sum(const NSDecimal& a, const NSDecimal& b) {
  NSDecimal result;
  NSDecimalAdd(&result, &a, &b, NSRoundBankers);
  return result;
}

NSDecimal difference(const NSDecimal& a, const NSDecimal& b) {
  NSDecimal result;
  NSDecimalSubtract(&result, &a, &b, NSRoundBankers);
  return result;
}

NSDecimal product(const NSDecimal& a, const NSDecimal& b) {
  NSDecimal result;
  NSDecimalMultiply(&result, &a, &b, NSRoundBankers);
  return result;
}

// Strict: equal values are not below each other.
bool below(const NSDecimal& a, const NSDecimal& b) { return NSDecimalCompare(&a, &b) == NSOrderedAscending; }

}  // namespace

const NSDecimal& decimalZero() {
  // Built on first use, so it is ready even for another file's static initialiser, and the
  // reference stays valid afterwards.
  static const NSDecimal zero = NSDecimal::zero();
  return zero;
}

const NSDecimal& decimalOne() {
  static const NSDecimal one = NSDecimal::one();
  return one;
}

const NSDecimal& decimalMaximum() {
  static const NSDecimal maximum = NSDecimal::maximum();
  return maximum;
}

NSDecimal decimalFromDouble(double value) { return NSDecimal::fromDouble(value); }

NSCalculationError decimalMultiplySaturating(NSDecimal* result, const NSDecimal& a, const NSDecimal& b) {
  const NSCalculationError status = NSDecimalMultiply(result, &a, &b, NSRoundBankers);
  switch (status) {
    case NSCalculationOverflow: *result = decimalMaximum(); break;
    case NSCalculationUnderflow: *result = decimalZero(); break;
    case NSCalculationLossOfPrecision:
      if (below(a, decimalOne()) && below(b, decimalOne()) && below(decimalOne(), *result)) *result = decimalZero();
      break;
    default: break;
  }
  // The status is that of the raw multiplication, so a caller can still tell a saturated result
  // from a computed one.
  return status;
}

void checkDecimalProductBound(const NSDecimal& value) {
  static const NSDecimal bound = NSDecimal::withMantissaExponent(1, 20, false);
  // The bound is 1 × 10^20 itself, and the comparison is strict, so a value of exactly 1e20 is
  // reported too.
  if (!below(value, bound)) reportErrorCondition();
}

Ref<DecimalComplex> DecimalComplex::initWithComplex(ComplexDouble z) {
  return initWithRealPartImaginaryPart(decimalFromDouble(z.real()), decimalFromDouble(z.imag()));
}

Ref<DecimalComplex> DecimalComplex::initWithDouble(double x) { return initWithComplex({x, 0.0}); }

Ref<DecimalComplex> DecimalComplex::initWithRealPartImaginaryPart(const NSDecimal& real, const NSDecimal& imaginary) {
  super::init();
  real_ = real;
  imaginary_ = imaginary;
  return self<DecimalComplex>();
}

Ref<DecimalComplex> DecimalComplex::newComplexWithComplex(ComplexDouble z) {
  return alloc<DecimalComplex>()->initWithComplex(z);
}

Ref<DecimalComplex> DecimalComplex::newComplexWithDouble(double x) {
  return alloc<DecimalComplex>()->initWithDouble(x);
}

Ref<DecimalComplex> DecimalComplex::newComplexWithRealPartImaginaryPart(const NSDecimal& real,
                                                                        const NSDecimal& imaginary) {
  return alloc<DecimalComplex>()->initWithRealPartImaginaryPart(real, imaginary);
}

// Both parts are compared exactly, without a tolerance, so a part of 1e-30 makes the number
// nonzero.
bool DecimalComplex::isZero() const {
  return NSDecimalCompare(&real_, &decimalZero()) == NSOrderedSame &&
         NSDecimalCompare(&imaginary_, &decimalZero()) == NSOrderedSame;
}

// The squared modulus, which needs no square root: 3 + 4i gives 9 + 16 = 25.
NSDecimal DecimalComplex::absoluteValueSquared() const {
  return sum(product(real_, real_), product(imaginary_, imaginary_));
}

Ref<DecimalComplex> DecimalComplex::plus(const Ref<DecimalComplex>& other) const {
  // Even with nothing to add, the answer is a new object and not the receiver.
  if (!other) return newComplexWithRealPartImaginaryPart(real_, imaginary_);
  return newComplexWithRealPartImaginaryPart(sum(real_, other->real_), sum(imaginary_, other->imaginary_));
}

Ref<DecimalComplex> DecimalComplex::minus(const Ref<DecimalComplex>& other) const {
  if (!other) return newComplexWithRealPartImaginaryPart(real_, imaginary_);
  return newComplexWithRealPartImaginaryPart(difference(real_, other->real_),
                                             difference(imaginary_, other->imaginary_));
}

// Uses (a + bi)(c + di) = (ac − bd) + (bc + ad)i. For (1 + 2i)(3 + 4i) the products are ac = 3, bc
// = 6, ad = 4 and bd = 8, which gives −5 + 10i.
Ref<DecimalComplex> DecimalComplex::times(const Ref<DecimalComplex>& other) const {
  const NSDecimal& a = real_;
  const NSDecimal& b = imaginary_;
  const NSDecimal c = other ? other->real_ : decimalZero();
  const NSDecimal d = other ? other->imaginary_ : decimalZero();
  NSDecimal ac, bc, ad, bd;
  decimalMultiplySaturating(&ac, a, c);
  decimalMultiplySaturating(&bc, b, c);
  decimalMultiplySaturating(&ad, a, d);
  decimalMultiplySaturating(&bd, b, d);
  // Checked before they are combined, because a difference of two huge products could come out
  // small and hide them.
  for (const auto* p : {&ac, &bc, &ad, &bd}) checkDecimalProductBound(*p);
  return newComplexWithRealPartImaginaryPart(difference(ac, bd), sum(bc, ad));
}

// Multiplies by the conjugate of the divisor and divides by n = c² + d². For (1 + 2i) / (3 + 4i),
// n is 25, the numerators are 3 + 8 = 11 and 6 − 4 = 2, and the result is 0.44 + 0.08i.
Ref<DecimalComplex> DecimalComplex::dividedBy(const Ref<DecimalComplex>& other) const {
  const NSDecimal& a = real_;
  const NSDecimal& b = imaginary_;
  const NSDecimal c = other ? other->real_ : decimalZero();
  const NSDecimal d = other ? other->imaginary_ : decimalZero();
  const NSDecimal n = sum(product(c, c), product(d, d));
  NSDecimal real, imaginary;
  const NSDecimal realNumerator = sum(product(a, c), product(b, d));
  // Both divisions share the divisor n, so testing the first for a zero divisor covers the second
  // as well.
  if (NSDecimalDivide(&real, &realNumerator, &n, NSRoundBankers) == NSCalculationDivideByZero) return nullptr;
  const NSDecimal imaginaryNumerator = difference(product(b, c), product(a, d));
  NSDecimalDivide(&imaginary, &imaginaryNumerator, &n, NSRoundBankers);
  return newComplexWithRealPartImaginaryPart(real, imaginary);
}

bool DecimalComplex::isEqualToDecimalComplex(const Ref<DecimalComplex>& other) const {
  const NSDecimal& c = other ? other->real_ : decimalZero();
  const NSDecimal& d = other ? other->imaginary_ : decimalZero();
  return NSDecimalCompare(&real_, &c) == NSOrderedSame && NSDecimalCompare(&imaginary_, &d) == NSOrderedSame;
}

std::string DecimalComplex::roundedDescription() const {
  return real_.stringValue() + " + " + imaginary_.stringValue() + " I";
}

std::string DecimalComplex::description() const { return "DecimalComplex: " + roundedDescription(); }

NS_REGISTER_CLASS(DecimalComplex);
