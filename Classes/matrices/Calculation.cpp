/*
 * Pairs an input with an output, each wrapped in a half whose parent is the calculation, and
 * archives the pair. Construction wraps the two given objects in new halves. Decoding reads
 * finished halves back, attaches them to this calculation and then calls calculate.
 */
#include "Classes/matrices/Calculation.h"

#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSStringFormat.h"

namespace {
constexpr const char* kInputKey = "input";
constexpr const char* kOutputKey = "output";
}  // namespace

Ref<Calculation> Calculation::initWithParentInputObjectOutputObject(const Ref<NSObject>& parent,
                                                                    const Ref<NSObject>& input,
                                                                    const Ref<NSObject>& output) {
  initWithParent(parent);
  // A null object still gets its half, so both halves exist after this call, whereas after
  // decoding or a setter either one may be null.
  input_ = alloc<CalculationHalf>()->initWithParentMathObject(self<NSObject>(), input);
  output_ = alloc<CalculationHalf>()->initWithParentMathObject(self<NSObject>(), output);
  return self<Calculation>();
}

std::string Calculation::description() const { return NSStringWithFormat("input: %@\n output: %@", input_, output_); }

void Calculation::encodeWithCoder(NSCoder& coder) const {
  QVChild::encodeWithCoder(coder);
  // A missing half writes no key; decoding then finds nothing under that key and leaves the half
  // null, which is why the parents are set only after a test.
  if (input_) coder.encodeObjectForKey(input_, kInputKey);
  if (output_) coder.encodeObjectForKey(output_, kOutputKey);
}

Ref<NSObject> Calculation::initWithCoder(NSCoder& coder) {
  QVChild::initWithCoder(coder);
  input_ = coder.decodeObjectOfClassForKey<CalculationHalf>(kInputKey);
  output_ = coder.decodeObjectOfClassForKey<CalculationHalf>(kOutputKey);
  // The halves belong to this calculation; a decoded calculation itself has no parent.
  if (input_) input_->setParent(self<NSObject>());
  if (output_) output_->setParent(self<NSObject>());
  calculate();
  return self<Calculation>();
}

NS_REGISTER_CLASS(Calculation);

Ref<QVSizer> Calculation::makeSizer() { return alloc<SizerCalculationContainer>()->init(); }
