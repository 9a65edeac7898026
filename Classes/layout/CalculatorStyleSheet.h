#pragma once
// A style sheet with what calculations and matrices need: how a calculation is laid out, the
// braces drawn around a matrix, and whether an empty expression is measured as "0". Its sub-sheets
// are calculator sheets too, starting from their parent's values.

#include <cstdint>
#include <string>

#include "QVLibrary/Classes/layout/QVStyleSheet.h"

enum CalculationLayout : int32_t {
  CalculationLayoutStringOneLine = 0,
  CalculationLayoutVertical = 1,
  CalculationLayoutHorizontalCentered = 2,
};

class CalculatorStyleSheet : public QVStyleSheet {
  NS_CLASS(CalculatorStyleSheet, QVStyleSheet)
 public:
  Ref<QVStyleSheet> init() override;
  void setLocalPropertiesWithDictionary(const Ref<NSDictionary>& dictionary) override;
  void copyLocalIvarsFromStyleSheet(const QVStyleSheet& other) override;

  // The index of one of the three layout names; any other text gives the soft-assertion line and 0.
  static int32_t calculationLayoutWithString(const std::string& name);

  static CGFloat braceWidthDefault() { return 12.0; }
  static CGFloat braceStrokeWidthDefault() { return 2.0; }
  // 0 without braces; else the override when set, else the default.
  CGFloat leftBraceWidth() const;
  CGFloat rightBraceWidth() const;
  // The override when set, else the default, whether or not braces are shown.
  CGFloat braceStrokeWidth() const;

  int32_t calculationLayout() const { return calculationLayout_; }
  void setCalculationLayout(int32_t layout) { calculationLayout_ = layout; }
  bool matrixShouldShowBraces() const { return matrixShouldShowBraces_; }
  void setMatrixShouldShowBraces(bool shows) { matrixShouldShowBraces_ = shows; }
  bool emptyExpressionToZero() const { return emptyExpressionToZero_; }
  void setEmptyExpressionToZero(bool value) { emptyExpressionToZero_ = value; }
  float leftBraceWidthOverride() const { return leftBraceWidthOverride_; }
  void setLeftBraceWidthOverride(float value) { leftBraceWidthOverride_ = value; }
  float rightBraceWidthOverride() const { return rightBraceWidthOverride_; }
  void setRightBraceWidthOverride(float value) { rightBraceWidthOverride_ = value; }
  float braceStrokeWidthOverride() const { return braceStrokeWidthOverride_; }
  void setBraceStrokeWidthOverride(float value) { braceStrokeWidthOverride_ = value; }

 private:
  CGFloat braceWidth(float override) const;

  int32_t calculationLayout_ = CalculationLayoutStringOneLine;
  bool matrixShouldShowBraces_ = true;
  bool emptyExpressionToZero_ = false;
  float leftBraceWidthOverride_ = QVStyleUnset;
  float rightBraceWidthOverride_ = QVStyleUnset;
  float braceStrokeWidthOverride_ = QVStyleUnset;
};
