#pragma once
// A complex number whose parts are decimals, with exact decimal addition, subtraction,
// multiplication and division (banker's rounding to 38 digits). It answers the same wrapper
// interface as QVComplex.

#include <string>

#include "Classes/expression/ComplexNumberWrapperProtocol.h"
#include "Platform/Foundation/NSDecimal.h"
#include "Platform/Foundation/NSObject.h"

// The decimals 0, 1 and the largest decimal.
const NSDecimal& decimalZero();
const NSDecimal& decimalOne();
const NSDecimal& decimalMaximum();
NSDecimal decimalFromDouble(double value);
// The product with banker's rounding: the largest decimal on overflow (the status is answered), 0
// on underflow, 0 when precision was lost although both factors are below 1 and the product came
// out above 1; any other outcome as computed.
NSCalculationError decimalMultiplySaturating(NSDecimal* result, const NSDecimal& a, const NSDecimal& b);
// Reports an internal fault unless the value is below 1e20.
void checkDecimalProductBound(const NSDecimal& value);

class DecimalComplex : public NSObject, public ComplexNumberWrapperProtocol {
  NS_CLASS(DecimalComplex, NSObject)
 public:
  Ref<DecimalComplex> initWithComplex(ComplexDouble z);
  Ref<DecimalComplex> initWithDouble(double x);
  Ref<DecimalComplex> initWithRealPartImaginaryPart(const NSDecimal& real, const NSDecimal& imaginary);
  static Ref<DecimalComplex> newComplexWithComplex(ComplexDouble z);
  static Ref<DecimalComplex> newComplexWithDouble(double x);
  static Ref<DecimalComplex> newComplexWithRealPartImaginaryPart(const NSDecimal& real, const NSDecimal& imaginary);

  const NSDecimal& realPart() const { return real_; }
  const NSDecimal& imaginaryPart() const { return imaginary_; }
  double realPartDouble() const { return real_.doubleValue(); }
  double imaginaryPartDouble() const { return imaginary_.doubleValue(); }
  ComplexDouble z() const override { return {realPartDouble(), imaginaryPartDouble()}; }
  bool isZero() const override;

  NSDecimal absoluteValueSquared() const;
  // A nil other counts as 0.
  Ref<DecimalComplex> plus(const Ref<DecimalComplex>& other) const;
  Ref<DecimalComplex> minus(const Ref<DecimalComplex>& other) const;
  Ref<DecimalComplex> times(const Ref<DecimalComplex>& other) const;
  // nil on division by zero.
  Ref<DecimalComplex> dividedBy(const Ref<DecimalComplex>& other) const;
  bool isEqualToDecimalComplex(const Ref<DecimalComplex>& other) const;

  // "1.5 + 2 I".
  std::string roundedDescription() const override;
  std::string description() const override;

 private:
  NSDecimal real_;
  NSDecimal imaginary_;
};
