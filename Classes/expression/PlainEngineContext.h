#pragma once
// An engine context of its own: the calculator's default settings, which its setters change, empty
// function equations and constants, no named matrices and no programmable keys. The engine answers
// with it until the application installs its own, and the engine's tests install a fresh one.

#include "Classes/expression/EngineContext.h"

class PlainEngineContext : public EngineContext {
 public:
  PlainEngineContext();

  int displayDigits() const override { return displayDigits_; }
  void setDisplayDigits(int digits) { displayDigits_ = digits; }
  int maxDigitsForDecimalNotation() const override { return maxDigitsForDecimalNotation_; }
  void setMaxDigitsForDecimalNotation(int digits) { maxDigitsForDecimalNotation_ = digits; }
  int outputType() const override { return outputType_; }
  void setOutputType(int type) { outputType_ = type; }
  bool commasInNumbers() const override { return commasInNumbers_; }
  void setCommasInNumbers(bool on) { commasInNumbers_ = on; }
  bool trailingZeroes() const override { return trailingZeroes_; }
  void setTrailingZeroes(bool on) { trailingZeroes_ = on; }
  bool roundSmallPartsOfComplexNumbers() const { return roundSmallPartsOfComplexNumbers_; }
  void setRoundSmallPartsOfComplexNumbers(bool on) { roundSmallPartsOfComplexNumbers_ = on; }
  double complexRoundingThreshold() const override { return roundSmallPartsOfComplexNumbers_ ? 1e-12 : 0.0; }
  bool matrixRoundToIntegers() const override { return matrixRoundToIntegers_; }
  void setMatrixRoundToIntegers(bool on) { matrixRoundToIntegers_ = on; }

  Ref<ExpressionList> equations() const override { return equations_; }
  Ref<ExpressionList> currentEquations() override { return equations_; }
  Ref<NamedExpressionList> constants() const override { return constants_; }
  // The constants list unless a test names them otherwise.
  std::shared_ptr<ExpressionListNaming> constantNames() const override;
  void setConstantNames(std::shared_ptr<ExpressionListNaming> names) { constantNames_ = std::move(names); }
  Ref<Expression> namedMatrixWithName(const std::string&) override { return nullptr; }

  std::shared_ptr<KeyboardUserState> mainKeyboardUserStateModel() const override { return keyboard_; }
  void setMainKeyboardUserStateModel(std::shared_ptr<KeyboardUserState> keys) { keyboard_ = std::move(keys); }

 private:
  int displayDigits_ = 6;
  int maxDigitsForDecimalNotation_ = 9;
  int outputType_ = 0;
  bool commasInNumbers_ = true;
  bool trailingZeroes_ = false;
  bool roundSmallPartsOfComplexNumbers_ = true;
  bool matrixRoundToIntegers_ = true;
  Ref<ExpressionList> equations_;
  Ref<NamedExpressionList> constants_;
  std::shared_ptr<ExpressionListNaming> constantNames_;
  std::shared_ptr<KeyboardUserState> keyboard_;
};
