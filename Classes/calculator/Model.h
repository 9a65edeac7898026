#pragma once
// The application model: the one object that holds the user's settings and lists. The engine
// reads its display and calculation settings on every call, never caching them.

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/NSObject.h"

class ExpressionListNaming;

class Model : public NSObject {
  NS_CLASS(Model, NSObject)

  // The shared instance, created on first use.
  static Ref<Model> m();
  // Installs a fresh model (or the given one) as the shared instance; tests start from it.
  static Ref<Model> installFreshModelForTesting(Ref<Model> model = nullptr);

  Ref<Model> init();

  // 0 radians, 1 degrees.
  int angleMode() const { return angleMode_; }
  void setAngleMode(int mode) { angleMode_ = mode; }
  // Decimal places shown.
  int displayDigits() const { return displayDigits_; }
  void setDisplayDigits(int digits) { displayDigits_ = digits; }
  // The power of ten from which numbers are written in scientific notation.
  int maxDigitsForDecimalNotation() const { return maxDigitsForDecimalNotation_; }
  void setMaxDigitsForDecimalNotation(int digits) { maxDigitsForDecimalNotation_ = digits; }
  bool trailingZeroes() const { return trailingZeroes_; }
  void setTrailingZeroes(bool on) { trailingZeroes_ = on; }
  bool commasInNumbers() const { return commasInNumbers_; }
  void setCommasInNumbers(bool on) { commasInNumbers_ = on; }
  // 0 decimal, 1 fraction, 2 mixed number.
  int outputType() const { return outputType_; }
  void setOutputType(int type) { outputType_ = type; }
  // The output type's name ("toDecimal", "toFraction", "toMixedNumber"); none for another value.
  std::optional<std::string> calculatorOutputTypeAsString() const;
  bool sigFigsOnMainKeyboard() const { return sigFigsOnMainKeyboard_; }
  void setSigFigsOnMainKeyboard(bool on) { sigFigsOnMainKeyboard_ = on; }
  bool roundSmallPartsOfComplexNumbers() const { return roundSmallPartsOfComplexNumbers_; }
  void setRoundSmallPartsOfComplexNumbers(bool on) { roundSmallPartsOfComplexNumbers_ = on; }
  // 1e-12 when small complex parts are rounded, else 0.
  double complexRoundingThreshold() const { return roundSmallPartsOfComplexNumbers_ ? 1e-12 : 0.0; }

  // The names of the user-defined constants ("@k1" ...); nil until the constant list exists.
  std::shared_ptr<ExpressionListNaming> constantNames() const { return constantNames_; }
  void setConstantNames(std::shared_ptr<ExpressionListNaming> names) { constantNames_ = names; }

 private:
  int angleMode_ = 0;
  int displayDigits_ = 6;
  int maxDigitsForDecimalNotation_ = 9;
  bool trailingZeroes_ = false;
  bool commasInNumbers_ = true;
  int outputType_ = 0;
  bool sigFigsOnMainKeyboard_ = false;
  bool roundSmallPartsOfComplexNumbers_ = true;
  std::shared_ptr<ExpressionListNaming> constantNames_;
};
