#pragma once
// A leaf holding one complex double, and the usual form of a computed result. It reads number
// tokens (decimals with an optional exponent and significance marker, i, e, π, named constants),
// archives itself, and makes the texts of a value in the form its "expressionForm" attribute asks.

#include <string>

#include "Classes/expression/Expression.h"

class NSNumber;
class Token;
class ApproximateNumber;

class Number : public Expression, public ToDisplayString {
  NS_CLASS(Number, Expression)

  Ref<Number> initWithComplex(ComplexDouble value);
  Ref<Number> initZero();
  Ref<Number> initOne();
  Ref<Number> initWithNSNumber(const Ref<NSNumber>& number);
  // nil when the token's text is no number.
  Ref<Number> initWithToken(const Ref<Token>& token);
  Ref<Number> initWithTokenText(const std::string& text);

  static Ref<Number> numberWithComplex(ComplexDouble value);
  static Ref<Number> numberZero();
  static Ref<Number> numberOne();
  // A Number, or an ApproximateNumber when the text marks its significant figures with "sig";
  // nil when the text is no number.
  static Ref<Number> newNumberWithToken(const Ref<Token>& token);
  static Ref<Number> newNumberWithTokenText(const std::string& text);

  ComplexDouble number() const { return number_; }
  void setNumber(ComplexDouble value) {
    number_ = value;
    noteEdit();
  }
  // No limit (2147483647) for an exact number.
  virtual int sigFigs() const { return kNoSigFigLimit; }

  ComplexDouble value() const override { return number_; }
  ComplexDouble treeValueWithVariableValue(ComplexDouble) const override { return number_; }
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble, ComplexDouble) const override { return number_; }

  bool isNumber() const override { return true; }
  bool knownToBeContinuous() const override { return true; }
  bool isNumberZero() const override;
  bool isNumberOne() const override;
  // Nearly real and equal to its (truncating) 32-bit conversion.
  bool isInteger() const override;
  bool isEqualToExpression(const Expression* other) const override;

  std::string description() const override;
  std::string genericDescription() const override;
  std::string displayStringValue() const override;
  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;

  Ref<ApproximateNumber> approximateNumberWithSigFigs(int sigFigs) const;
  // The power of `base` of the value, with 1 <= |mantissa| < base written through the pointer.
  int exponentWithBaseReturningMantissa(int base, ComplexDouble* mantissa) const;
  // The power of ten of the last significant digit; -2147483647 for an exact number.
  int exponentOfLastSignificantDigit() const;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 protected:
  void copyFieldsInto(Expression& target) const override;
  // The output text; `forInput` leaves out the degrees-minutes-seconds form.
  std::string valueText(bool forInput) const;

 private:
  ComplexDouble number_{0.0, 0.0};
};
