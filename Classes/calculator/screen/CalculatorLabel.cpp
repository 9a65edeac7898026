/*
 * Mirrors an input model in a text field and feeds caret moves back to it. The model, the sheet,
 * the last prefix and suffix and the kept sizer are reached through core_. An update takes the
 * text from core_.beginUpdate, sets it, places or removes the caret, reapplies the sheet and
 * closes with core_.endUpdate. Storing a new model does not redraw, so an update has to follow.
 */
#include "Classes/calculator/screen/CalculatorLabel.h"

#include "Classes/expression/QVInputProtocol.h"
#include "Classes/layout/sizers/SizerCalculatorString.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(CalculatorLabel);

// A value outside the three named ones falls back to the platform's natural alignment.
NSTextAlignment NSTextAlignmentFromQVUITextAlignment(NSInteger alignment) {
  switch (alignment) {
    case QVUITextAlignmentLeft: return NSTextAlignmentLeft;
    case QVUITextAlignmentCenter: return NSTextAlignmentCenter;
    case QVUITextAlignmentRight: return NSTextAlignmentRight;
    default: return NSTextAlignmentNatural;
  }
}

Ref<CalculatorLabel> CalculatorLabel::initWithFrame(CGRect) {
  reportErrorCondition();
  return nullptr;
}

Ref<CalculatorLabel> CalculatorLabel::initWithFrameModelStylesheet(CGRect frame,
                                                                   const std::shared_ptr<QVInputProtocol>& model,
                                                                   const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithFrame(frame)) return nullptr;
  setStylesheet(sheet);
  setBackgroundColor(UIColor::clearColor());
  setModel(model);
  // An input view of its own keeps the system keyboard away; the calculator's keys do the typing.
  setInputView(alloc<UIView>()->initWithFrame(CGRectZero));
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(self<UITextField>());
  return self<CalculatorLabel>();
}

void CalculatorLabel::setModel(const std::shared_ptr<QVInputProtocol>& model) {
  core_.model = model;
  core_.clearSizerCache();
}

void CalculatorLabel::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  // Setting the same sheet again does nothing; if the sheet's own values have changed,
  // updatePropertiesWithStyleSheet is the call that applies them.
  if (sheet == core_.stylesheet) return;
  core_.stylesheet = sheet;
  core_.clearSizerCache();
  updatePropertiesWithStyleSheet();
}

void CalculatorLabel::updatePropertiesWithStyleSheet() {
  if (!core_.stylesheet) return;
  core_.stylesheet->setPropertiesOfView(self<NSObject>());
  setUserInteractionEnabled(!core_.stylesheet->isStatic());
}

void CalculatorLabel::updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix,
                                                   const std::string& suffix) {
  auto keep = self<CalculatorLabel>();
  auto text = core_.beginUpdate(showCursor, prefix, suffix, shouldDisplayZeroIfEmptyText());
  if (text->length() > 0)
    UITextField_QVAdditions::qvSetAttributedText(keep, text);
  else
    setText("");
  // The caret is placed by an offset into the finished text, so this has to come after the text is
  // set.
  if (showCursor)
    setupCursorWithPrefixLength(core_.prefixLength());
  else
    removeCursor();
  updatePropertiesWithStyleSheet();
  core_.endUpdate();
}

void CalculatorLabel::updateWithCursor(bool showCursor) {
  updateWithCursorPrefixSuffix(showCursor, core_.prefix(), core_.suffix());
}

void CalculatorLabel::setupCursorWithPrefixLength(NSInteger prefixLength) {
  // The prefix stands before the model's text: with a prefix of 2 characters and the cursor at
  // index 3, the caret goes to offset 5.
  EntryLabelPlaceCaret(*this, *this, prefixLength + core_.cursorIndexWithinDisplayString());
}

// The platform shows the caret only in the first responder, so giving up that role hides it.
void CalculatorLabel::removeCursor() { resignFirstResponder(); }

Ref<QVSizer> CalculatorLabel::makeSizer() { return alloc<SizerCalculatorString>(); }

Ref<QVSizer> CalculatorLabel::sizer() {
  return core_.keptSizer([this] { return makeSizer(); });
}

void CalculatorLabel::setSelectedTextRange(const Ref<UITextRange>& range) {
  // During an update the field simply takes the range; without this check, a range set by the
  // update would start another update.
  if (core_.updateInProgress || !range) return UITextField::setSelectedTextRange(range);
  auto keep = self<CalculatorLabel>();
  // Only the start of the range counts, so selecting several characters puts the cursor before the
  // first of them. The offset is measured from the start of the whole text, prefix included.
  core_.moveModelCursorToTextOffset(offsetFromPositionToPosition(beginningOfDocument(), range->start()));
  updateWithCursor(true);
}

void CalculatorLabel::setAttributedText(const Ref<NSAttributedString>& text) {
  UITextField::setAttributedText(core_.styled(text));
  core_.clearSizerCache();
  updatePropertiesWithStyleSheet();
}

void CalculatorLabel::setText(const std::string& text) {
  UITextField::setText(text);
  core_.clearSizerCache();
}

void CalculatorLabel::qvSetTextAlignment(NSInteger alignment) {
  setTextAlignment(NSTextAlignmentFromQVUITextAlignment(alignment));
}
