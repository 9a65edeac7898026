#pragma once
// The label of one entry of a named matrix's view: the entry's text, centred in its cell, "0" for an
// empty entry except while it is typed into. A tap moves the matrix's editing cell to it.

#include "Classes/calculator/screen/CalculatorTouchLabel.h"

class MatrixView;

class CalculatorLabelInMatrix : public CalculatorTouchLabel {
  NS_CLASS(CalculatorLabelInMatrix, CalculatorTouchLabel)
 public:
  Ref<CalculatorLabelInMatrix> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                            const Ref<QVStyleSheet>& sheet);
  // The base's, then a new tap recogniser.
  void setFrame(CGRect frame) override;
  // Under an editable sheet the matrix view hears of the tap.
  void pressed(const Ref<UIGestureRecognizer>& recognizer) override;
  bool shouldDisplayZeroIfEmptyText() const override;
  Ref<MatrixView> matrixView() const;
};
