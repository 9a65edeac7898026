#pragma once
// A label of one complex number in the calculator's number format: an entry of a matrix of numbers.

#include "Classes/expression/ComplexDouble.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

class CalculatorComplexLabel : public QVLabel {
  NS_CLASS(CalculatorComplexLabel, QVLabel)
 public:
  Ref<CalculatorComplexLabel> initWithParentStylesheetComplex(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                              ComplexDouble z);
  ComplexDouble z() const { return z_; }
  // A different value shows at once.
  void setZ(ComplexDouble z);
  void updateText();

 private:
  ComplexDouble z_;
};
