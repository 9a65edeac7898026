#pragma once
// One input-and-output pair: a typed matrix expression and its value, or a matrix name and the
// matrix. A calculation and its view both answer the calculation they show.

#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class Calculation;
class CalculationHalf;

class CalculationProtocol {
 public:
  virtual ~CalculationProtocol() = default;
  virtual Ref<Calculation> calculation() = 0;
};

class Calculation : public QVChild, public CalculationProtocol, public QVSizable {
  NS_CLASS(Calculation, QVChild)

  // Each object (either may be nil) in a new half whose parent is the calculation.
  Ref<Calculation> initWithParentInputObjectOutputObject(const Ref<NSObject>& parent, const Ref<NSObject>& input,
                                                         const Ref<NSObject>& output);
  Ref<Calculation> initWithParentCalculation(const Ref<NSObject>& parent) {
    return initWithParentInputObjectOutputObject(parent, nullptr, nullptr);
  }

  Ref<CalculationHalf> input() const { return input_; }
  void setInput(const Ref<CalculationHalf>& half) { input_ = half; }
  Ref<CalculationHalf> output() const { return output_; }
  void setOutput(const Ref<CalculationHalf>& half) { output_ = half; }

  Ref<Calculation> calculation() override { return self<Calculation>(); }
  // The hook that decoding calls once both halves are read.
  void calculate() {}

  // A new calculation sizer on every call; nothing keeps one on the calculation.
  Ref<QVSizer> makeSizer() override;

  std::string description() const override;

  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<CalculationHalf> input_;
  Ref<CalculationHalf> output_;
};
