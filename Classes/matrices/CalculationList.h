#pragma once
// The matrix calculator's history: at most 25 calculations, oldest first, the oldest dropped.

#include <cstdint>
#include <vector>

#include "QVLibrary/Classes/layout/QVChild.h"

class Calculation;

class CalculationList : public QVChild {
  NS_CLASS(CalculationList, QVChild)
 public:
  Ref<CalculationList> initWithParentCalculationList(const Ref<NSObject>& parent);
  Ref<QVNamedObject> init() override { return initWithParentCalculationList(nullptr); }

  static constexpr NSInteger maxCalculations() { return 25; }
  NSInteger count() const { return static_cast<NSInteger>(calculationArray_.size()); }
  // Appends, then drops the oldest while more than 25 remain.
  void addCalculation(const Ref<Calculation>& calculation);
  // 0 is the oldest; nil outside 0 … count − 1.
  Ref<Calculation> calculationAtIndex(NSInteger index) const;
  void reset() { calculationArray_.clear(); }
  const std::vector<Ref<Calculation>>& calculationArray() const { return calculationArray_; }

  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  std::vector<Ref<Calculation>> calculationArray_;
};
