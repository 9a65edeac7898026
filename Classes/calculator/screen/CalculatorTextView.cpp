/*
 * Shows an input model as multi-line text, with the caret tied to the model's cursor in both
 * directions. Updates run between core_.beginUpdate and core_.endUpdate; a caret move outside them
 * changes the model first and then rebuilds the text. The edit commands work the same way: the
 * model acts, and the view is redrawn from it. The content size observer is held weakly, and the
 * view unregisters it when it is replaced or when the view is destroyed.
 */
#include "Classes/calculator/screen/CalculatorTextView.h"

#include "Classes/expression/QVInputProtocol.h"
#include "Classes/layout/sizers/SizerCalculatorString.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UITextView_QVAdditions.h"

NS_REGISTER_CLASS(CalculatorTextView);

CalculatorTextView::~CalculatorTextView() {
  // An observer that has already gone cannot be locked, and then there is nothing to remove.
  if (auto observer = obsDelegate_.lock()) removeContentSizeObserver(observer.get());
}

Ref<CalculatorTextView> CalculatorTextView::initWithFrame(CGRect) {
  reportErrorCondition();
  return nullptr;
}

Ref<CalculatorTextView> CalculatorTextView::initWithFrameModelStylesheet(CGRect frame,
                                                                         const std::shared_ptr<QVInputProtocol>& model,
                                                                         const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithFrame(frame)) return nullptr;
  setStylesheet(sheet);
  setBackgroundColor(UIColor::clearColor());
  setModel(model);
  setUserInteractionEnabled(true);
  // A custom input view takes the place of the system keyboard while this view is first responder.
  setInputView(alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 1, 1)));
  setAutocorrectionType(UITextAutocorrectionTypeNo);
  killAccessory();
  return self<CalculatorTextView>();
}

void CalculatorTextView::setModel(const std::shared_ptr<QVInputProtocol>& model) {
  // The text on screen stays as it was until the next updateWithCursor.
  core_.model = model;
  core_.clearSizerCache();
}

void CalculatorTextView::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  if (sheet == core_.stylesheet) return;
  core_.stylesheet = sheet;
  core_.clearSizerCache();
  updatePropertiesWithStyleSheet();
}

void CalculatorTextView::updatePropertiesWithStyleSheet() {
  if (!core_.stylesheet) return;
  core_.stylesheet->setPropertiesOfView(self<NSObject>());
  // A static sheet turns touches off, so the user cannot place the caret.
  setUserInteractionEnabled(!core_.stylesheet->isStatic());
}

void CalculatorTextView::setObsDelegate(const std::shared_ptr<UIScrollViewContentSizeObserver>& observer) {
  // The old observer goes first, so at most one set through here is registered, and setting the
  // same one twice does not add it twice. Null only removes.
  if (auto old = obsDelegate_.lock()) removeContentSizeObserver(old.get());
  obsDelegate_ = observer;
  if (observer) addContentSizeObserver(observer);
}

void CalculatorTextView::updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix,
                                                      const std::string& suffix) {
  auto keep = self<CalculatorTextView>();
  auto text = core_.beginUpdate(showCursor, prefix, suffix, shouldDisplayZeroIfEmptyText());
  // Unlike the one-line label, an empty text is set too, and shows no caret.
  UITextView_QVAdditions::qvSetAttributedText(keep, text);
  // With no text the caret is removed even when it was asked for, unless
  // shouldDisplayZeroIfEmptyText() is true.
  if (showCursor && (text->length() > 0 || shouldDisplayZeroIfEmptyText()))
    setupCursorWithPrefixLength(core_.prefixLength());
  else
    removeCursor();
  updatePropertiesWithStyleSheet();
  core_.endUpdate();
}

void CalculatorTextView::updateWithCursor(bool showCursor) {
  updateWithCursorPrefixSuffix(showCursor, core_.prefix(), core_.suffix());
}

void CalculatorTextView::setupCursorWithPrefixLength(NSInteger prefixLength) {
  // The model counts its cursor without the prefix, so the prefix length is added to get an offset
  // into the whole text.
  EntryLabelPlaceCaret(*this, *this, prefixLength + core_.cursorIndexWithinDisplayString());
}

void CalculatorTextView::removeCursor() { resignFirstResponder(); }

Ref<QVSizer> CalculatorTextView::makeSizer() { return alloc<SizerCalculatorStringMultiline>(); }

Ref<QVSizer> CalculatorTextView::sizer() {
  return core_.keptSizer([this] { return makeSizer(); });
}

bool CalculatorTextView::becomeFirstResponder() {
  bool became = UITextView::becomeFirstResponder();
  // This runs after the base class on each call, whether or not focus was gained; the caller still
  // gets the base class's answer.
  killAccessory();
  return became;
}

void CalculatorTextView::setSelectedTextRange(const Ref<UITextRange>& range) {
  // A range set while an update is running goes straight to the text view; handling it as a user's
  // move would start a second update inside the first.
  if (core_.updateInProgress || !range) return UITextView::setSelectedTextRange(range);
  auto keep = self<CalculatorTextView>();
  core_.moveModelCursorToTextOffset(offsetFromPositionToPosition(beginningOfDocument(), range->start()));
  updateWithCursor(true);
}

void CalculatorTextView::setAttributedText(const Ref<NSAttributedString>& text) {
  // Unlike the one-line label, the text is passed on as given, with no styling step. Cached sizes
  // belong to the old text and have to go.
  UITextView::setAttributedText(text);
  core_.clearSizerCache();
}

void CalculatorTextView::setText(const std::string& text) {
  UITextView::setText(text);
  core_.clearSizerCache();
}

// Runs the chosen command on the model, so the view's own text is not edited directly. Without a
// model only the redraw happens. The redraw asks for the caret after each command, copying
// included, and keeps the last prefix and suffix.
void CalculatorTextView::editModel(void (QVInputProtocol::*action)(const Ref<NSObject>&), const Ref<NSObject>& sender) {
  if (auto model = core_.model) ((*model).*action)(sender);
  updateWithCursor(true);
}

void CalculatorTextView::cut(const Ref<NSObject>& sender) { editModel(&QVInputProtocol::cut, sender); }
void CalculatorTextView::copy(const Ref<NSObject>& sender) { editModel(&QVInputProtocol::copy, sender); }
void CalculatorTextView::select(const Ref<NSObject>& sender) { editModel(&QVInputProtocol::select, sender); }
void CalculatorTextView::paste(const Ref<NSObject>& sender) { editModel(&QVInputProtocol::paste, sender); }
