#pragma once
// The explorer's matrix: a matrix of numbers whose entries carry "+" and "-" buttons.

#include "Classes/matrices/views/MatrixView.h"

class AdjustableNumberMatrixView : public NumberMatrixView {
  NS_CLASS(AdjustableNumberMatrixView, NumberMatrixView)
 public:
  // Each entry under the sheet's "entry" sub-sheet, with the matrix's own number.
  Ref<UIView> newViewForRowColumn(int32_t row, int32_t column) override;
};
