/*
 * Builds three subviews for a calculation, its input, an equals sign and its output, and sets them
 * at frames worked out by a sizer. createSubviews makes them at init and on each reload;
 * layoutSubviews has the sizer compute and then copies its frames. The setters for the calculation
 * and the sizer only store their value, so a new calculation needs qvReloadData to show.
 */
#include "Classes/matrices/views/CalculationView.h"

#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(CalculationView);

Ref<CalculationView> CalculationView::newViewWithParentStylesheetCalculation(const Ref<UIView>& parent,
                                                                             const Ref<QVStyleSheet>& sheet,
                                                                             const Ref<Calculation>& calculation) {
  return alloc<CalculationView>()->initWithParentStylesheetCalculationSizer(parent, sheet, calculation, nullptr);
}

Ref<CalculationView> CalculationView::initWithParentStylesheetCalculationSizer(
    const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet, const Ref<Calculation>& calculation,
    const Ref<SizerCalculationGeneric>& sizer) {
  if (!super::initWithParentStylesheet(parent, sheet)) return nullptr;
  calculation_ = calculation;
  sizer_ = sizer;
  // Reads the calculation and the stylesheet, so both must be in place by now.
  createSubviews();
  return self<CalculationView>();
}

Ref<SizerCalculationGeneric> CalculationView::calculationSizer() {
  if (!sizer_) {
    // An override of makeSizer has to return a SizerCalculationGeneric; for anything else the cast
    // gives null and the condition fails.
    sizer_ = cast<SizerCalculationGeneric>(makeSizer());
    checkCondition(sizer_ != nullptr);
  }
  return sizer_;
}

Ref<QVSizer> CalculationView::sizer() { return calculationSizer(); }

Ref<QVSizer> CalculationView::makeSizer() { return alloc<SizerCalculationContainer>()->init(); }

// Hands back the sizer as it stands, null before first use, whereas sizer() would make one.
Ref<QVSizer> CalculationView::existingSizer() const { return sizer_; }

Ref<UIView> CalculationView::newViewForHalfNamed(const Ref<CalculationHalf>& half, const char* subsheet) {
  const auto object = half ? half->mathObject() : nullptr;
  if (!object) return nullptr;
  const auto sheet = stylesheet();
  const auto made = CalculatorSizableObjectFactory::factory()->newSizableObjectWithParentStylesheetObject(
      self<UIView>(), sheet ? sheet->subsheetWithKey(subsheet) : nullptr, object);
  auto view = cast<UIView>(made);
  // The factory is given this view as the parent and may have attached the new view already; only
  // a view that is not yet here is added.
  if (view && view->superview() != self<UIView>()) addSubview(view);
  return view;
}

void CalculationView::createSubviews() {
  // The old views go first, or each reload would leave another set underneath. Without a
  // calculation both halves come out null and only the equals sign is made.
  for (const auto& view : {leftSideView_, rightSideView_, Ref<UIView>(operatorView_)}) {
    if (view) view->removeFromSuperview();
  }
  leftSideView_ = newViewForHalfNamed(calculation_ ? calculation_->input() : nullptr, "input");
  rightSideView_ = newViewForHalfNamed(calculation_ ? calculation_->output() : nullptr, "output");
  createOperatorView();
}

void CalculationView::createOperatorView() {
  operatorView_ = QVLabel::newLabelWithParentStylesheetText(self<UIView>(), stylesheet(), "=");
}

void CalculationView::qvReloadData() {
  createSubviews();
  // The new views have not been placed yet; the layout pass gives them their frames.
  setNeedsLayout();
}

CGRect CalculationView::leftSideViewFrame() {
  const auto sizer = calculationSizer();
  return sizer ? sizer->inputFrame() : CGRectZero;
}

CGRect CalculationView::rightSideViewFrame() {
  const auto sizer = calculationSizer();
  return sizer ? sizer->outputFrame() : CGRectZero;
}

CGRect CalculationView::operatorViewFrame() {
  const auto sizer = calculationSizer();
  return sizer ? sizer->operatorFrame() : CGRectZero;
}

void CalculationView::layoutSubviews() {
  QVStyleView::layoutSubviews();
  // Must come before the frames are read, since the three frame methods only return what the sizer
  // last computed.
  if (const auto sizer = calculationSizer()) sizer->computeIfNeededWithObjectStylesheet(self<NSObject>(), stylesheet());
  if (leftSideView_) leftSideView_->setFrame(leftSideViewFrame());
  if (rightSideView_) rightSideView_->setFrame(rightSideViewFrame());
  if (operatorView_) operatorView_->setFrame(operatorViewFrame());
}
