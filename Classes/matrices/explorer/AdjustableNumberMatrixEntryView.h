#pragma once
// One entry of the transformation explorer's matrix: its number, with "+" and "-" buttons that step
// it within −10 … 10 (by 0.2 near zero, 0.5 in the middle, 1 far out, by the side the value moves
// towards). The number is the matrix's own entry, so a step changes the matrix.

#include "Classes/matrices/editor/IncrementDecrementView.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

class AdjustableNumberMatrixView;
class CalculatorComplexLabel;
class Number;
class QVBackgroundInsetButton;

// The entry's size from the point size p of the font of its sheet's "button" sub-sheet, and the
// frames of its three parts.
class SizerAdjustableNumberMatrixEntry : public QVSizerCaching {
  NS_CLASS(SizerAdjustableNumberMatrixEntry, QVSizerCaching)
 public:
  static constexpr CGFloat kMargin = 2;
  static constexpr CGFloat kLabelDX = 2;

  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  CGRect incrementButtonFrame();
  CGRect decrementButtonFrame();
  CGRect numberLabelFrame();
  // The point size the sizes come from.
  static CGFloat buttonPointSizeOfSheet(const Ref<QVStyleSheet>& sheet);
};

class AdjustableNumberMatrixEntryView : public QVStyleView, public IncrementDecrementProtocol {
  NS_CLASS(AdjustableNumberMatrixEntryView, QVStyleView)
 public:
  Ref<AdjustableNumberMatrixEntryView> initWithParentStylesheetNumber(const Ref<UIView>& parent,
                                                                      const Ref<QVStyleSheet>& sheet,
                                                                      const Ref<Number>& number);

  // The value a step of the direction (+1 or −1) gives. A value within 1e-10 of a whole number is
  // taken as that number first, and so is the result, so that steps of 0.2 land on exact values.
  static double tweakOfNumberDirection(double value, int direction);

  void incrementButtonPressed(const Ref<NSObject>& sender) override;
  void decrementButtonPressed(const Ref<NSObject>& sender) override;
  void postNotification();
  void layoutSubviews() override;

  Ref<QVSizer> sizer() override;
  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> existingSizer() const override { return sizer_; }

  Ref<Number> number() const { return number_; }
  Ref<QVBackgroundInsetButton> incrementButton() const { return incrementButton_; }
  Ref<QVBackgroundInsetButton> decrementButton() const { return decrementButton_; }
  Ref<CalculatorComplexLabel> numberLabel() const { return numberLabel_; }
  Ref<AdjustableNumberMatrixView> adjustableNumberMatrixView() const;

 private:
  void step(int direction);
  Ref<QVBackgroundInsetButton> newButton(const std::string& title, int direction);

  Ref<Number> number_;
  Ref<QVBackgroundInsetButton> incrementButton_;
  Ref<QVBackgroundInsetButton> decrementButton_;
  Ref<CalculatorComplexLabel> numberLabel_;
  Ref<SizerAdjustableNumberMatrixEntry> sizer_;
};
