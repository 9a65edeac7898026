/*
 * Puts one dataset cell on screen through a label and connects that label to the shared editor.
 * Layout attributes give the cell its grid position, selection makes the label first responder,
 * and a repeating timer takes over when the label refuses. Touches on the label move the editor's
 * focus to this position and then ask the keyboard handler for an update, while typed text and
 * deletions go straight to that handler. The header and content variants change only the kind of
 * label, its placeholder or its style sheet.
 */
#include "Classes/statistics/data/HXStatCell.h"

#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/calculator/screen/HXKeyboardLabel.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Classes/statistics/data/HXStatKeyboardInputHandler.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UICollectionViewLayout.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(HXStatCell);
NS_REGISTER_CLASS(HXStatHeaderCell);
NS_REGISTER_CLASS(HXStatContentCell);

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

HXStatCell::~HXStatCell() {
  if (firstResponderStatusTimer_) firstResponderStatusTimer_->invalidate();
}

void HXStatCell::setUp() {
  UICollectionViewCell::setUp();
  // The label comes from a virtual call, so a header cell gets its keyboard label here. The line
  // must run before any layout or selection, since those use the label without a null check.
  contentTextField_ = createContentLabel();
  contentTextField_->setBackgroundColor(UIColor::clearColor());
  contentTextField_->setAdjustsFontSizeToFitWidth(true);
  contentView()->addSubview(contentTextField_);
  contentTextField_->setInteractiveLabelDelegate(self<HXStatCell>());
}

Ref<HXInteractiveLabel> HXStatCell::createContentLabel() {
  return alloc<HXInteractiveLabel>()->initWithFrameModelStylesheet(CGRectZero, nullptr, stylesheet());
}

Ref<QVStyleSheet> HXStatCell::stylesheet() const {
  return StyleSheetModel::sharedInstance()->stylesheetForKey("statCell");
}

void HXStatCell::layoutSubviews() {
  UICollectionViewCell::layoutSubviews();
  contentTextField_->setFrame(contentView()->bounds());
}

void HXStatCell::applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) {
  // Null attributes clear the position, after which touches are ignored until new attributes
  // arrive.
  indexPath_ = attributes ? attributes->indexPath() : nullptr;
  UICollectionViewCell::applyLayoutAttributes(attributes);
}

void HXStatCell::prepareForReuse() {
  // A recycled cell will show another datum, so retries meant for the old one must not carry over.
  stopFirstResponderTimer();
  UICollectionViewCell::prepareForReuse();
}

void HXStatCell::didMoveToWindow() {
  UICollectionViewCell::didMoveToWindow();
  if (!window()) stopFirstResponderTimer();
}

// MARK: becoming first responder

void HXStatCell::setSelected(bool selected) {
  // Being selected again while already selected must not reset the try count or start the retries
  // anew.
  if (selected == isSelected()) return;
  UICollectionViewCell::setSelected(selected);
  if (!selected) {
    stopFirstResponderTimer();
    return;
  }
  firstResponderTries_ = 0;
  if (!updateFirstResponderStatus()) startFirstResponderTimer();
}

bool HXStatCell::updateFirstResponderStatus() {
  // Changing the first responder calls out to other objects; this reference keeps the cell alive
  // until the method has finished.
  auto keep = self<HXStatCell>();
  if (isSelected()) {
    contentTextField_->becomeFirstResponder();
    // The outcome is read from the label's state afterwards; a refusal returns false, which makes
    // setSelected start the timer or lets a running timer go on.
    if (!contentTextField_->isFirstResponder()) return false;
    updateFocusRangeFromDataset();
    return true;
  }
  contentTextField_->resignFirstResponder();
  return !contentTextField_->isFirstResponder();
}

void HXStatCell::startFirstResponderTimer() {
  // One timer at a time: a second one would use up the tries twice as fast, and the first could no
  // longer be stopped through the field.
  if (firstResponderStatusTimer_ && firstResponderStatusTimer_->isValid()) return;
  // Held weakly, so that a cell that goes away takes its retries with it.
  firstResponderStatusTimer_ = NSTimer::scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(
      kFirstResponderRetryInterval, self<HXStatCell>(), &HXStatCell::firstResponderTimerFired, nullptr, true);
}

void HXStatCell::stopFirstResponderTimer() {
  if (firstResponderStatusTimer_) firstResponderStatusTimer_->invalidate();
  firstResponderStatusTimer_.reset();
}

void HXStatCell::firstResponderTimerFired(const Ref<NSTimer>&) {
  // Retrying only makes sense for a selected cell on screen, and not for ever.
  if (!isSelected() || !window() || ++firstResponderTries_ > kMostFirstResponderTries) {
    // Firings 1 to 50 each make a try; the 51st raises the count to 51 and ends here, about 5 s
    // after the start. The immediate try in setSelected is not counted.
    stopFirstResponderTimer();
    return;
  }
  if (updateFirstResponderStatus()) stopFirstResponderTimer();
}

void HXStatCell::updateFocusRangeFromDataset() {
  // The cursor is drawn only in a label that has the focus, so a call at another time changes
  // nothing.
  if (!contentTextField_->isFirstResponder()) return;
  auto entry = datasetAndFriends_;
  auto editor = entry ? entry->logicalEditor() : nullptr;
  // Without a model or an editor the cursor index stays as it is, but the label is still redrawn
  // with its cursor.
  if (auto model = contentTextField_->model(); model && editor)
    model->moveCursorTo(static_cast<NSInteger>(editor->focusState()->actualFocusState()->range().location));
  contentTextField_->updateWithCursor(true);
}

// MARK: touches and typing

void HXStatCell::handleTouchAtCursorPositionWithDisplayString(double position) {
  auto keep = self<HXStatCell>();
  auto editor = datasetAndFriends_ ? datasetAndFriends_->logicalEditor() : nullptr;
  if (!editor || !indexPath_) return;
  auto focus = editor->focusState();
  // The focus must move first, because the datum asked for next is the one at the focus.
  focus->setIndexPath(indexPath_);
  if (auto cell = focus->datumFromDataset()) {
    // The touch gives a place in the displayed text, while the cell counts cursor positions, so it
    // is converted. The result goes to both the cell and the focus, as a range of length 0, to
    // keep the two in step.
    const NSInteger cursor = cell->cursorIndexForStringIndex(position);
    cell->setCursorPosition(static_cast<int32_t>(cursor));
    focus->setRange(NSMakeRange(static_cast<NSUInteger>(cursor), 0));
  }
  if (keyboardInputHandler_) keyboardInputHandler_->performUpdate();
}

void HXStatCell::wasTappedAtCursorPositionWithinDisplayString(double position) {
  handleTouchAtCursorPositionWithDisplayString(position);
}

void HXStatCell::wasLongPressedAtCursorPositionWithinDisplayString(double position) {
  handleTouchAtCursorPositionWithDisplayString(position);
}

// The system keyboard's return key inserts a line break, which the handler reads as the down arrow.
void HXStatCell::qvInsertText(const std::string& text) {
  if (keyboardInputHandler_) keyboardInputHandler_->qvHandleUserInputWithObject(NSString::stringWithString(text));
}

void HXStatCell::qvDeleteBackward() {
  if (keyboardInputHandler_) keyboardInputHandler_->qvDeleteBackward();
}

bool HXStatCell::qvHasText() { return contentTextField_->qvHasText(); }

std::string HXStatCell::description() const {
  // The namer is given a non-const reference, hence the cast in this const method.
  auto me = std::const_pointer_cast<HXStatCell>(self<HXStatCell>());
  return QVObjectNamer::sharedNamer()->nameForObject(me) + " frame: " + NSStringFromCGRect(frame()) +
         " indexPath: " + std::to_string(hxStatColumn(indexPath_)) + " " + std::to_string(hxStatRow(indexPath_));
}

// MARK: header and data cells

Ref<HXInteractiveLabel> HXStatHeaderCell::createContentLabel() {
  return alloc<HXKeyboardLabel>()->initWithFrameModelStylesheet(CGRectZero, nullptr, stylesheet());
}

void HXStatHeaderCell::applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) {
  // The base class stores the new position, which the placeholder below reads, so it has to run
  // first.
  HXStatCell::applyLayoutAttributes(attributes);
  if (auto label = contentKeyboardLabel())
    label->setPlaceholder(HXStatDatasetDataColumn::columnHeaderPlaceholderWithIndex(hxStatColumn(indexPath())));
}

Ref<HXKeyboardLabel> HXStatHeaderCell::contentKeyboardLabel() const {
  auto label = cast<HXKeyboardLabel>(contentTextField());
  checkCondition(label);
  return label;
}

Ref<QVStyleSheet> HXStatContentCell::stylesheet() const {
  return StyleSheetModel::sharedInstance()->stylesheetForKey("statContentCell");
}
