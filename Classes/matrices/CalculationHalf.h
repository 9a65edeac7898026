#pragma once
// One half of a calculation: a math object that makes its own sizer (an editable expression, a
// named matrix, or a value: a number, a complex matrix or an error).

#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class CalculationHalf : public QVChild, public QVSizable {
  NS_CLASS(CalculationHalf, QVChild)

  Ref<CalculationHalf> initWithParentMathObject(const Ref<NSObject>& parent, const Ref<NSObject>& mathObject);

  Ref<NSObject> mathObject() const { return mathObject_; }
  void setMathObject(const Ref<NSObject>& object) { mathObject_ = object; }

  // A new half sizer on every call: the size of the math object.
  Ref<QVSizer> makeSizer() override;

  std::string description() const override;

  // An error value is written as its text under "errorString" and read back as the same error, so
  // the history shows what the user saw. Any other object that cannot be archived is reported and
  // left out (the half reads back empty): a history entry never makes the whole archive fail.
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSObject> mathObject_;
};
