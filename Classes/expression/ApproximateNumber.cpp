/*
 * Keeps a value together with the count of its digits that matter, works that count out when only
 * the place of the last digit is known, and prints the value to that many figures. The
 * initializers end in initWithComplexSigFigs. Both attributed texts start from displayStringValue
 * and look up the underlined digit with the same count, so text and underline agree.
 */
#include "Classes/expression/ApproximateNumber.h"

#include <cstdint>

#include "Classes/expression/MyMath.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

Ref<ApproximateNumber> ApproximateNumber::initWithComplexSigFigs(ComplexDouble value, int sigFigs) {
  initWithComplex(value);
  sigFigs_ = sigFigs;
  return self<ApproximateNumber>();
}

Ref<ApproximateNumber> ApproximateNumber::initWithNumber(const Ref<Number>& number) {
  return initWithNumberSigFigs(number, 0);
}

Ref<ApproximateNumber> ApproximateNumber::initWithNumberSigFigs(const Ref<Number>& number, int sigFigs) {
  return initWithComplexSigFigs(number ? number->number() : ComplexDouble(0, 0), sigFigs);
}

// The count runs from the leading digit down to exponent e: 123.4 known to tenths has exponent 2
// and e = -1, giving 2 + 1 + 1 = 4 figures. The limit is lifted first, so both early returns leave
// an exact number.
Ref<ApproximateNumber> ApproximateNumber::initWithNumberExponentOfLastSignificantDigit(const Ref<Number>& number,
                                                                                       int e) {
  initWithNumberSigFigs(number, kNoSigFigLimit);
  if (e == kExactExponent) return self<ApproximateNumber>();
  const int exponent = exponentWithBaseReturningMantissa(10, nullptr);
  // A zero value has no digits to count: it stays exact.
  if (exponent == kExactExponent) return self<ApproximateNumber>();
  // Widened to 64 bits because the difference of two ints can overflow.
  sigFigs_ = QVIntegerConversion::clampToInt32(static_cast<int64_t>(exponent) + 1 - e);
  return self<ApproximateNumber>();
}

Ref<ApproximateNumber> ApproximateNumber::numberWithComplex(ComplexDouble value) {
  return alloc<ApproximateNumber>()->initWithComplexSigFigs(value, 0);
}

bool ApproximateNumber::isEqualToExpression(const Expression* other) const {
  return Number::isEqualToExpression(other) && static_cast<const ApproximateNumber*>(other)->sigFigs_ == sigFigs_;
}

std::string ApproximateNumber::displayStringValue() const {
  if (complexIsNearlyReal(number())) {
    return NSString_ToDisplayString::displayStringWithDoubleSigFigs(number().real(), sigFigs_);
  }
  return Number::displayStringValue();
}

Ref<NSAttributedString> ApproximateNumber::attributedOutputDisplayStringValue() const {
  const std::string text = displayStringValue();
  return TokenAttributedText::withUnderlinedCharacter(text, TokenAttributedText::significantDigitIndex(text, sigFigs_));
}

Ref<NSAttributedString> ApproximateNumber::attributedInputDisplayStringValue() const {
  const std::string text = displayStringValue();
  const long index = TokenAttributedText::significantDigitIndex(text, sigFigs_);
  // The opening parenthesis moves each character up by one, so index 3 becomes 4; -1 still means
  // no underline.
  return TokenAttributedText::withUnderlinedCharacter("(" + text + ")", index < 0 ? -1 : index + 1);
}

Ref<NSObject> ApproximateNumber::initWithCoder(NSCoder& coder) {
  super::initWithCoder(coder);
  // The field's own default is 0, not the no-limit value, so it has to be set here.
  sigFigs_ = kNoSigFigLimit;
  return self<ApproximateNumber>();
}

void ApproximateNumber::copyFieldsInto(Expression& target) const {
  Number::copyFieldsInto(target);
  static_cast<ApproximateNumber&>(target).sigFigs_ = sigFigs_;
}

NS_REGISTER_CLASS(ApproximateNumber);
