/*
 * Adds the calculator's settings on top of the general style sheet. A fresh sheet starts from
 * fixed defaults, a dictionary then overwrites just the settings it names, and a copy takes over
 * the values of another calculator sheet. The brace sizes keep "not set" apart from a real number
 * through QVStyleUnset, so a default is filled in when a size is asked for and not when it is
 * stored.
 */
#include "Classes/layout/CalculatorStyleSheet.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"

NS_REGISTER_CLASS(CalculatorStyleSheet);

namespace {
// The order must match the values of CalculationLayout, because the index of the matching name is
// returned as the layout: "CalculationLayoutVertical" stands at index 1 and so gives 1.
const char* const kLayoutNames[] = {"CalculationLayoutStringOneLine", "CalculationLayoutVertical",
                                    "CalculationLayoutHorizontalCentered"};

// Reads the value through its text, so a number and a string in the dictionary go through the same
// rule.
bool booleanOf(const Ref<NSObject>& value) { return QVBooleanText::readBoolean(value->description()); }
}  // namespace

Ref<QVStyleSheet> CalculatorStyleSheet::init() {
  if (!super::init()) return nullptr;
  calculationLayout_ = CalculationLayoutStringOneLine;
  matrixShouldShowBraces_ = true;
  emptyExpressionToZero_ = false;
  leftBraceWidthOverride_ = rightBraceWidthOverride_ = braceStrokeWidthOverride_ = QVStyleUnset;
  return self<QVStyleSheet>();
}

void CalculatorStyleSheet::setLocalPropertiesWithDictionary(const Ref<NSDictionary>& d) {
  QVStyleSheet::setLocalPropertiesWithDictionary(d);
  // The base class has already been given the nil dictionary; the lookups below need a real one. A
  // key that is absent leaves its setting as it was, so inherited values survive a partial
  // override.
  if (!d) return;
  using NSDictionary_QVAdditions::qvFloatForKey;
  if (const auto value = d->objectForKey("matrixShouldShowBraces")) matrixShouldShowBraces_ = booleanOf(value);
  if (d->objectForKey("rightBraceWidthOverride"))
    rightBraceWidthOverride_ = qvFloatForKey(d, "rightBraceWidthOverride");
  if (d->objectForKey("leftBraceWidthOverride")) leftBraceWidthOverride_ = qvFloatForKey(d, "leftBraceWidthOverride");
  if (const auto value = d->objectForKey("emptyExpressionToZero")) emptyExpressionToZero_ = booleanOf(value);
  if (d->objectForKey("braceStrokeWidthOverride"))
    braceStrokeWidthOverride_ = qvFloatForKey(d, "braceStrokeWidthOverride");
  if (const auto value = d->objectForKey("calculationLayout"))
    calculationLayout_ = calculationLayoutWithString(value->description());
}

void CalculatorStyleSheet::copyLocalIvarsFromStyleSheet(const QVStyleSheet& other) {
  QVStyleSheet::copyLocalIvarsFromStyleSheet(other);
  // The source may be a plain style sheet. Then just the base part is copied and the calculator
  // settings here keep their values.
  const auto* calculator = dynamic_cast<const CalculatorStyleSheet*>(&other);
  if (!calculator) return;
  calculationLayout_ = calculator->calculationLayout_;
  matrixShouldShowBraces_ = calculator->matrixShouldShowBraces_;
  emptyExpressionToZero_ = calculator->emptyExpressionToZero_;
  leftBraceWidthOverride_ = calculator->leftBraceWidthOverride_;
  rightBraceWidthOverride_ = calculator->rightBraceWidthOverride_;
  braceStrokeWidthOverride_ = calculator->braceStrokeWidthOverride_;
}

int32_t CalculatorStyleSheet::calculationLayoutWithString(const std::string& name) {
  // The bound is the number of names in kLayoutNames, so a new layout name needs it raised too.
  for (int32_t i = 0; i < 3; ++i) {
    if (name == kLayoutNames[i]) return i;
  }
  reportErrorCondition();
  return CalculationLayoutStringOneLine;
}

// Hidden braces win over an override. With braces shown, an unset override gives 12 and an
// override of 5 gives 5; with braces hidden both give 0.
CGFloat CalculatorStyleSheet::braceWidth(float override) const {
  if (!matrixShouldShowBraces_) return 0;
  return override == QVStyleUnset ? braceWidthDefault() : override;
}

CGFloat CalculatorStyleSheet::leftBraceWidth() const { return braceWidth(leftBraceWidthOverride_); }
CGFloat CalculatorStyleSheet::rightBraceWidth() const { return braceWidth(rightBraceWidthOverride_); }

CGFloat CalculatorStyleSheet::braceStrokeWidth() const {
  return braceStrokeWidthOverride_ == QVStyleUnset ? braceStrokeWidthDefault() : braceStrokeWidthOverride_;
}
