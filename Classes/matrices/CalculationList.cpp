/*
 * Keeps calculations in a vector from oldest to newest and holds it to the maximum on both ways
 * in, adding and decoding. Both trim from the front, so the newest survive. The whole vector is
 * archived as one array under a single key.
 */
#include "Classes/matrices/CalculationList.h"

#include "Classes/matrices/Calculation.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr const char* kCalculationArrayKey = "CalculationArray";
}  // namespace

Ref<CalculationList> CalculationList::initWithParentCalculationList(const Ref<NSObject>& parent) {
  initWithParent(parent);
  calculationArray_.clear();
  return self<CalculationList>();
}

void CalculationList::addCalculation(const Ref<Calculation>& calculation) {
  // A null is reported and not stored; decoding skips it too, so the list holds no null.
  if (!checkCondition(calculation)) return;
  // Adding a 26th calculation erases index 0, which moves the rest down by one: an index kept from
  // before then names the next newer calculation.
  calculationArray_.push_back(calculation);
  while (count() > maxCalculations()) calculationArray_.erase(calculationArray_.begin());
}

Ref<Calculation> CalculationList::calculationAtIndex(NSInteger index) const {
  if (!checkCondition(index >= 0 && index < count())) return nullptr;
  return calculationArray_[static_cast<size_t>(index)];
}

void CalculationList::encodeWithCoder(NSCoder& coder) const {
  QVChild::encodeWithCoder(coder);
  coder.encodeObjectForKey(NSMutableArray::arrayWithVector(calculationArray_), kCalculationArrayKey);
}

Ref<NSObject> CalculationList::initWithCoder(NSCoder& coder) {
  super::initWithCoder(coder);
  calculationArray_.clear();
  // Without an array under the key the list stays empty, and items of another class are passed
  // over.
  if (auto list = cast<NSArray>(coder.decodeObjectForKey(kCalculationArrayKey))) {
    for (const auto& item : *list) {
      if (auto calculation = cast<Calculation>(item)) calculationArray_.push_back(calculation);
    }
  }
  // A longer history (a damaged or foreign archive) keeps its newest calculations, as adding does.
  const size_t limit = static_cast<size_t>(maxCalculations());
  // With 30 decoded and a limit of 25, the erased range ends at position 5, so entries 0 to 4 go.
  // The size test keeps that position inside the vector.
  if (calculationArray_.size() > limit)
    calculationArray_.erase(calculationArray_.begin(), calculationArray_.end() - static_cast<std::ptrdiff_t>(limit));
  return self<CalculationList>();
}

NS_REGISTER_CLASS(CalculationList);
