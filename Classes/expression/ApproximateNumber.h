#pragma once
// A number that carries a count of significant figures, so that measured values keep their
// precision through arithmetic and show their last significant digit underlined.

#include "Classes/expression/Number.h"

class ApproximateNumber : public Number {
  NS_CLASS(ApproximateNumber, Number)
 public:
  Ref<ApproximateNumber> initWithComplexSigFigs(ComplexDouble value, int sigFigs);
  // The other number's value with no significant figures (0).
  Ref<ApproximateNumber> initWithNumber(const Ref<Number>& number);
  Ref<ApproximateNumber> initWithNumberSigFigs(const Ref<Number>& number, int sigFigs);
  // No limit when e is -2147483647, else the number's base-10 exponent + 1 - e.
  Ref<ApproximateNumber> initWithNumberExponentOfLastSignificantDigit(const Ref<Number>& number, int e);
  static Ref<ApproximateNumber> numberWithComplex(ComplexDouble value);

  int sigFigs() const override { return sigFigs_; }
  void setSigFigs(int sigFigs) { sigFigs_ = sigFigs; }

  bool isEqualToExpression(const Expression* other) const override;
  std::string displayStringValue() const override;
  Ref<NSAttributedString> attributedOutputDisplayStringValue() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;

  // The significant figures are not archived: a decoded one behaves as the exact value it holds.
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  int sigFigs_ = 0;
};
