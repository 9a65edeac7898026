/*
 * Measures a calculation and places its pieces, with the work split between a container that holds
 * the state and a concrete sizer that knows one arrangement. A computation records the object and
 * the sheet, picks the concrete sizer, measures the pieces and lets the concrete sizer combine
 * them into a total size. Frames are worked out later, on request, from that record, so a
 * computation has to come first. The container owns its concrete sizer, which points back weakly;
 * this avoids a reference cycle.
 */
#include "Classes/layout/sizers/SizerCalculation.h"

#include <algorithm>

#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"

NS_REGISTER_CLASS(SizerCalculationGeneric);
NS_REGISTER_CLASS(SizerCalculationContainer);
NS_REGISTER_CLASS(SizerCalculationConcrete);
// This layout and the next are looked up by class name in concreteSizerClassWithLayout, which
// relies on their being registered.
NS_REGISTER_CLASS(SizerCalculationVertical);
NS_REGISTER_CLASS(SizerCalculationHorizontalCentered);

// --- SizerCalculationGeneric ---

Ref<Calculation> SizerCalculationGeneric::calculation() {
  // Goes through the cached object, so it answers nil until an object that implements
  // CalculationProtocol has been recorded.
  const auto record = cache();
  const auto object = record ? record->sizedObject() : nullptr;
  auto* holder = dynamic_cast<CalculationProtocol*>(object.get());
  return holder ? holder->calculation() : nullptr;
}

CGSize SizerCalculationGeneric::inputSize() {
  reportErrorCondition();
  return QVSizeUnknown;
}
void SizerCalculationGeneric::setInputSize(CGSize) { reportErrorCondition(); }
CGSize SizerCalculationGeneric::outputSize() {
  reportErrorCondition();
  return QVSizeUnknown;
}
void SizerCalculationGeneric::setOutputSize(CGSize) { reportErrorCondition(); }
CGSize SizerCalculationGeneric::operatorSize() {
  reportErrorCondition();
  return QVSizeUnknown;
}
void SizerCalculationGeneric::setOperatorSize(CGSize) { reportErrorCondition(); }
CGRect SizerCalculationGeneric::inputFrame() {
  reportErrorCondition();
  return CGRectNull;
}
CGRect SizerCalculationGeneric::outputFrame() {
  reportErrorCondition();
  return CGRectNull;
}
CGRect SizerCalculationGeneric::operatorFrame() {
  reportErrorCondition();
  return CGRectNull;
}

// The silent counterpart of checkedLayoutSize, for the frame methods: the computation has already
// reported an unknown piece.
CGSize SizerCalculationGeneric::layoutSize(CGSize size) { return QVSizeIsKnown(size) ? size : CGSizeZero; }

// --- SizerCalculationContainer ---

Ref<QVSizerGeneric> SizerCalculationContainer::init() {
  if (!SizerCalculationGeneric::init()) return nullptr;
  clearSizes();
  return self<QVSizerGeneric>();
}

// Made on first use, so the container can answer with a record before anything is measured, and
// again after setCache was given nil.
Ref<QVSizerCache> SizerCalculationContainer::cache() {
  if (!cache_) cache_ = alloc<QVSizerCache>()->init();
  return cache_;
}

CGRect SizerCalculationContainer::inputFrame() { return concreteSizer_ ? concreteSizer_->inputFrame() : CGRectZero; }
CGRect SizerCalculationContainer::outputFrame() { return concreteSizer_ ? concreteSizer_->outputFrame() : CGRectZero; }
CGRect SizerCalculationContainer::operatorFrame() {
  return concreteSizer_ ? concreteSizer_->operatorFrame() : CGRectZero;
}

// CalculationLayoutStringOneLine has no concrete sizer and takes the default branch. It is also
// the initial layout of a calculator sheet, so a sheet must choose one of the other two layouts
// for a computation to succeed.
Class SizerCalculationContainer::concreteSizerClassWithLayout(int32_t layout) {
  switch (layout) {
    case CalculationLayoutVertical: return NSClassFromString(SizerCalculationVertical::staticClassName());
    case CalculationLayoutHorizontalCentered:
      return NSClassFromString(SizerCalculationHorizontalCentered::staticClassName());
    default: reportErrorCondition(); return nullptr;
  }
}

Ref<SizerCalculationGeneric> SizerCalculationContainer::concreteSizerWithStyleSheet(const Ref<QVStyleSheet>& sheet) {
  const auto calculatorSheet = cast<CalculatorStyleSheet>(sheet);
  const Class concreteClass = concreteSizerClassWithLayout(calculatorSheet ? calculatorSheet->calculationLayout()
                                                                           : CalculationLayoutStringOneLine);
  if (!concreteClass) {
    // Dropping the old sizer makes the frames fall back to the zero rectangle instead of following
    // a layout the sheet no longer asks for.
    concreteSizer_.reset();
    return nullptr;
  }
  // A concrete sizer holds no measurements, so one of the right class can serve a new sheet or
  // object as it is.
  if (concreteSizer_ && concreteSizer_->className() == concreteClass->name) return concreteSizer_;
  const auto fresh = cast<SizerCalculationConcrete>(concreteClass->newInstance());
  concreteSizer_ = fresh ? fresh->initWithContainer(self<SizerCalculationGeneric>()) : nullptr;
  return concreteSizer_;
}

// The name selects both the half and its sub-sheet, and anything other than "input" selects the
// output. The sheet and the calculation come from the cache record, which must be filled before
// this is called.
CGSize SizerCalculationContainer::measureHalfNamed(const char* name) {
  const auto calc = calculation();
  checkCondition(calc != nullptr);
  const auto half = calc ? (std::string(name) == "input" ? calc->input() : calc->output()) : nullptr;
  return classSizeOfObjectWithStyleSheet(half, subsheetOfSheet(cache()->stylesheet(), name));
}

CGSize SizerCalculationContainer::computeInputSize() {
  inputSize_ = measureHalfNamed("input");
  return inputSize_;
}

CGSize SizerCalculationContainer::computeOutputSize() {
  outputSize_ = measureHalfNamed("output");
  return outputSize_;
}

CGSize SizerCalculationContainer::computeOperatorSize() {
  // The concrete sizer measures and already stores the size through its container; without one the
  // operator takes no room.
  operatorSize_ = concreteSizer_ ? concreteSizer_->computeOperatorSize() : CGSizeZero;
  return operatorSize_;
}

void SizerCalculationContainer::computeChildSizes() {
  computeInputSize();
  computeOutputSize();
  computeOperatorSize();
}

void SizerCalculationContainer::clearSizes() { inputSize_ = outputSize_ = operatorSize_ = QVSizeUnknown; }

// The piece sizes belong to the cached measurement, so they are forgotten together with it.
void SizerCalculationContainer::clearCache() {
  clearSizes();
  SizerCalculationGeneric::clearCache();
}

bool SizerCalculationContainer::computeAllWithObjectStylesheet(const Ref<NSObject>& object,
                                                               const Ref<QVStyleSheet>& sheet) {
  // The order matters. Measuring the halves reads the object and the sheet back from the record,
  // and measuring the operator needs the concrete sizer, so all three are set before
  // computeChildSizes. The halves are measured even without a concrete sizer, but then the answer
  // is false and no total is computed.
  const auto record = cache();
  record->setSizedObject(object);
  record->setStylesheet(sheet);
  const auto concrete = concreteSizerWithStyleSheet(sheet);
  computeChildSizes();
  return concrete ? concrete->computeAllWithObjectStylesheet(object, sheet) : false;
}

// --- SizerCalculationConcrete ---

Ref<QVSizerGeneric> SizerCalculationConcrete::init() {
  reportErrorCondition();
  return nullptr;
}

Ref<SizerCalculationConcrete> SizerCalculationConcrete::initWithContainer(
    const Ref<SizerCalculationGeneric>& container) {
  if (!checkCondition(container != nullptr)) return nullptr;
  // The base initialiser is called by name because this class's own init refuses.
  QVSizerGeneric::init();
  container_ = container;
  return self<SizerCalculationConcrete>();
}

// The weak container is locked anew on each forwarded call. Once it is gone, reads give nil or the
// unknown size and writes do nothing.
Ref<QVSizerCache> SizerCalculationConcrete::cache() {
  const auto owner = container();
  return owner ? owner->cache() : nullptr;
}

void SizerCalculationConcrete::setCache(const Ref<QVSizerCache>& cache) {
  if (const auto owner = container()) owner->setCache(cache);
}

void SizerCalculationConcrete::clearCache() {
  if (const auto owner = container()) owner->clearCache();
}

CGSize SizerCalculationConcrete::inputSize() {
  const auto owner = container();
  return owner ? owner->inputSize() : QVSizeUnknown;
}
void SizerCalculationConcrete::setInputSize(CGSize size) {
  if (const auto owner = container()) owner->setInputSize(size);
}
CGSize SizerCalculationConcrete::outputSize() {
  const auto owner = container();
  return owner ? owner->outputSize() : QVSizeUnknown;
}
void SizerCalculationConcrete::setOutputSize(CGSize size) {
  if (const auto owner = container()) owner->setOutputSize(size);
}
CGSize SizerCalculationConcrete::operatorSize() {
  const auto owner = container();
  return owner ? owner->operatorSize() : QVSizeUnknown;
}
void SizerCalculationConcrete::setOperatorSize(CGSize size) {
  if (const auto owner = container()) owner->setOperatorSize(size);
}

CGSize SizerCalculationConcrete::computeOperatorSize() {
  // Zero counts as a known size, unlike QVSizeUnknown, so a layout without an operator is still a
  // fully measured one.
  setOperatorSize(CGSizeZero);
  return CGSizeZero;
}

Ref<QVStyleSheet> SizerCalculationConcrete::cachedSheet() {
  const auto record = cache();
  return record ? record->stylesheet() : nullptr;
}

CGSize SizerCalculationConcrete::cachedSize() {
  const auto record = cache();
  return record ? record->size() : QVSizeUnknown;
}

// --- SizerCalculationVertical ---

namespace {
// A piece size for the layout, with the soft-assertion line when it is unknown.
CGSize checkedLayoutSize(CGSize size) {
  if (QVSizeIsKnown(size)) return size;
  reportErrorCondition();
  return CGSizeZero;
}

// A half of the calculation measured again under the sub-sheet of that name.
CGSize halfMeasuredAgain(const Ref<Calculation>& calculation, const Ref<QVStyleSheet>& sheet, bool input) {
  // Does not use the stored piece sizes, so each call costs a new measurement. The result is not
  // stored either, and an unknown size becomes (0, 0) without a report.
  const auto half = calculation ? (input ? calculation->input() : calculation->output()) : nullptr;
  const CGSize size = QVSizerGeneric::classSizeOfObjectWithStyleSheet(
      half, QVSizerGeneric::subsheetOfSheet(sheet, input ? "input" : "output"));
  return QVSizeIsKnown(size) ? size : CGSizeZero;
}
}  // namespace

bool SizerCalculationVertical::computeAllWithObjectStylesheet(const Ref<NSObject>& object,
                                                              const Ref<QVStyleSheet>& sheet) {
  const CGSize input = checkedLayoutSize(inputSize());
  const CGSize output = checkedLayoutSize(outputSize());
  // The window's width is a lower limit, which lets the output line up with the window's right
  // edge when both halves are narrower. An input of 100 by 20 and an output of 60 by 30 in a
  // window 320 wide give 320 by 50.
  const CGFloat window = UIApplication_QVAdditions::qvApplicationWindowSize(UIApplication::sharedApplication()).width;
  recordSizeObjectSheet(CGSizeMake(std::max({input.width, output.width, window}), input.height + output.height), object,
                        sheet);
  return true;
}

CGRect SizerCalculationVertical::inputFrame() {
  const CGSize input = halfMeasuredAgain(calculation(), cachedSheet(), true);
  return CGRectMake(0, 0, input.width, input.height);
}

CGRect SizerCalculationVertical::outputFrame() {
  const CGSize output = halfMeasuredAgain(calculation(), cachedSheet(), false);
  // The output starts where the input ends, so asking for this frame measures both halves again.
  const CGFloat top = CGRectGetMaxY(inputFrame());
  // Right-aligned in the cached total: with a total width of 320 and an output 60 wide, the left
  // edge is at 260.
  return CGRectMake(cachedSize().width - output.width, top, output.width, output.height);
}

// --- SizerCalculationHorizontalCentered ---

CGSize SizerCalculationHorizontalCentered::computeOperatorSize() {
  const auto sizer = cast<QVSizerString>(alloc<QVSizerString>()->init());
  // The sheet is read from the container's record, so the container must have recorded it before
  // the operator is measured.
  const CGSize size = sizer->sizeOfStringWithStyleSheet("=", subsheetOfSheet(cachedSheet(), "operator"));
  setOperatorSize(size);
  return size;
}

bool SizerCalculationHorizontalCentered::computeAllWithObjectStylesheet(const Ref<NSObject>& object,
                                                                        const Ref<QVStyleSheet>& sheet) {
  const CGSize input = checkedLayoutSize(inputSize());
  const CGSize output = checkedLayoutSize(outputSize());
  const CGSize op = checkedLayoutSize(operatorSize());
  // Just the side margins enter the total; the height is that of the tallest piece. Margins of 5
  // on each side, an input of 40 by 20, an operator of 10 by 12 and an output of 30 by 30 give 90
  // by 30.
  const UIEdgeInsets m = marginsOfSheet(sheet);
  recordSizeObjectSheet(CGSizeMake(m.left + input.width + op.width + output.width + m.right,
                                   std::max({input.height, op.height, output.height})),
                        object, sheet);
  return true;
}

// Half of the spare height goes above the piece: an input 20 high in a total of 30 starts at y =
// 5, and a left margin of 5 puts it at x = 5.
CGRect SizerCalculationHorizontalCentered::inputFrame() {
  const CGSize input = layoutSize(inputSize());
  return CGRectMake(marginsOfSheet(cachedSheet()).left, (cachedSize().height - input.height) * 0.5, input.width,
                    input.height);
}

// Each piece starts at the right edge of the one before, so a change to the input's frame moves
// the other two. With a left margin of 5 and an input 40 wide, the operator starts at 45.
CGRect SizerCalculationHorizontalCentered::operatorFrame() {
  const CGSize op = layoutSize(operatorSize());
  return CGRectMake(CGRectGetMaxX(inputFrame()), (cachedSize().height - op.height) * 0.5, op.width, op.height);
}

CGRect SizerCalculationHorizontalCentered::outputFrame() {
  const CGSize output = layoutSize(outputSize());
  // With an operator 10 wide starting at 45, the output starts at 55; being 30 wide it ends at 85,
  // which leaves the right margin of 5 in a total of 90.
  return CGRectMake(CGRectGetMaxX(operatorFrame()), (cachedSize().height - output.height) * 0.5, output.width,
                    output.height);
}
