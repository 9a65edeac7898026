/*
 * Builds the parts of the screen, places them from frames worked out from the keyboard geometry,
 * and refills them from the controller's model. The entering mode and the controller have to be
 * set before createSubviews, because they decide the kind of entry label, the model it shows and
 * whether a history is made. Later changes of the model are shown by updateDisplay, or by
 * updateCurrentEntryLabel for the entry line alone. Typing and taps run the other way, to the
 * controller or to the model's cursor.
 */
#include "Classes/calculator/screen/CalculatorView.h"

#include <algorithm>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/calculator/keyboard/HXKeyDefinitionInstructionsView.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/calculator/screen/CalculatorTextView.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/calculator/screen/DisplayHistoryTableViewManager.h"
#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/calculator/screen/HXInteractiveLabelContainerScrollView.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(CalculatorView);
// The keyboard finds the screen whose keys it makes as the "controller" of its container.
NS_REGISTER_PROPERTY(
    CalculatorView, controller, "@", [](CalculatorView& v) -> Ref<NSObject> { return v.controller(); }, nullptr);

namespace {
// The entry line's strip.
constexpr CGFloat kEntryStripWhite = 0.2;

// Per keyboard geometry 0 to 4: the main calculator's (and the matrix calculator's) entry line, and
// the taller entry area of the entering screens.
constexpr CGFloat kTableEntryHeights[] = {34, 43, 36, 36, 20};
constexpr CGFloat kEntryHeights[] = {180, 180, 200, 90, 90};
constexpr CGFloat kTableEntryFontSizes[] = {28, 36, 29, 28, 17};
constexpr CGFloat kEntryFontSizes[] = {30, 36, 39, 30, 18};

CGFloat byGeometry(const CGFloat (&table)[5], int geometry) {
  // A geometry outside 0 to 4 gives 0 instead of a read beyond the table. Geometry 1 in the table
  // display gives a 43 point high entry line with a 36 point font; in an entering screen it gives
  // 180 and 36.
  return geometry >= 0 && geometry <= 4 ? table[geometry] : 0;
}

bool isTablet() { return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad; }
}  // namespace

// Its observations end with it: the notification centre and the text view hold it weakly.
CalculatorView::~CalculatorView() = default;

Ref<CalculatorView> CalculatorView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setAutoresizesSubviews(false);
  setBackgroundColor(UIColor::blackColor());
  auto me = self<CalculatorView>();
  // No sender is named, so the notification is taken from whichever object posts it.
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(me, &CalculatorView::fontSizeDidChange,
                                                                       QVFontSizeDidChangeNotification, nullptr);
  return me;
}

void CalculatorView::setFrame(CGRect frame) {
  if (!CGRectEqualToRect(frame, this->frame())) UIView::setFrame(frame);
}

// --- The screen and what it edits ---

Ref<CalculatorViewController> CalculatorView::calculatorController() const {
  // Null when the controller is unset, already gone or of another class, so callers have to test
  // the result.
  return cast<CalculatorViewController>(controller());
}

std::shared_ptr<KeyboardDelegate> CalculatorView::keyboardController() const { return controller(); }

Ref<ExpressionList> CalculatorView::target() const {
  // The answer of a calculator screen is final, even when its list is null, as for modes 0 and 6.
  // The model is asked only when there is no such screen.
  if (auto screen = calculatorController()) return screen->target();
  return Model::m()->expressionListForEntering(entering_);
}

std::shared_ptr<QVInputProtocol> CalculatorView::displayModel() const {
  auto screen = calculatorController();
  return screen ? screen->displayModel() : nullptr;
}

int32_t CalculatorView::enteringIndex() const {
  auto screen = controller();
  return screen ? screen->enteringIndex() : 0;
}

// --- Sizes ---

int CalculatorView::keyboardGeometry() const { return Model::m()->keyboardGeometry(); }

CGFloat CalculatorView::keyboardHeight() const {
  return CalculatorViewKeyboardMetrics::keyboardHeightWithGeometryViewSize(keyboardGeometry(), bounds().size);
}

CGFloat CalculatorView::bottomMargin() const {
  return CalculatorViewKeyboardMetrics::keyboardBottomMarginWithGeometry(keyboardGeometry());
}

CGFloat CalculatorView::currentEntryHeightForGeometry(int geometry, bool tableDisplay) {
  return byGeometry(tableDisplay ? kTableEntryHeights : kEntryHeights, geometry);
}

CGFloat CalculatorView::currentEntryLabelFontSizeForGeometry(int geometry, bool tableDisplay) {
  return byGeometry(tableDisplay ? kTableEntryFontSizes : kEntryFontSizes, geometry);
}

CGFloat CalculatorView::currentEntryHeight() const {
  return currentEntryHeightForGeometry(keyboardGeometry(), displayIsTableView());
}

CGFloat CalculatorView::currentEntryLabelFontSize() const {
  return currentEntryLabelFontSizeForGeometry(keyboardGeometry(), displayIsTableView());
}

// --- Frames ---

CGFloat CalculatorView::bottomOfDisplayFrameForExpressions() const {
  // A keyboard taller than the view (a phone turned on its side) leaves no room, never less.
  return std::max<CGFloat>(
      0, bounds().size.height - keyboardHeight() - bottomMargin() - kKeyboardUpperMargin - currentEntryHeight());
}

CGRect CalculatorView::displayTableFrame() const {
  // The history gets the height left above the entry line. With a view 500 high, a keyboard of
  // 300, no bottom margin and a 34 high entry line, that is 500 - 300 - 0 - 4 - 34 = 162, and the
  // entry strip then covers 162 to 196.
  return CGRectMake(0, 0, bounds().size.width, bottomOfDisplayFrameForExpressions());
}

CGRect CalculatorView::backingLabelFrame() const {
  // In a table display the strip starts where the history ends; in the entering screens it starts
  // at the top. Mode 10 is placed like mode 0, though createDisplayTableViewManager makes a table
  // for mode 0 alone.
  CGFloat y = displayIsTableView() ? bottomOfDisplayFrameForExpressions() : 0;
  CGFloat width = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width;
  return CGRectMake(0, y, width, currentEntryHeight());
}

CGRect CalculatorView::currentEntryLabelFrame() const {
  CGRect backing = backingLabelFrame();
  CGFloat margin = currentEntryMargin();
  // The text keeps a margin on both sides while the strip behind it runs the full width: on a 320
  // wide screen mode 0 gives x 10 and width 300, the other modes x 15 and width 290.
  return CGRectMake(backing.origin.x + margin, backing.origin.y, std::max<CGFloat>(0, backing.size.width - 2 * margin),
                    backing.size.height);
}

CGRect CalculatorView::keyboardViewFrame() const {
  CGRect frame = CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(keyboardGeometry(), bounds().size);
  // The two limits work separately: raising y to 0 does not shorten the height. A frame at y -40
  // with height 300 becomes y 0 with height 300, so the top row of keys stays within reach and the
  // excess runs out at the bottom.
  frame.origin.y = std::max<CGFloat>(0, frame.origin.y);
  frame.size.height = std::max<CGFloat>(0, frame.size.height);
  return frame;
}

CGRect CalculatorView::instructionsViewFrame() const {
  CGFloat height = isTablet() ? 240 : UIDevice_QVAdditions::qvIsTallPhone(UIDevice::currentDevice()) ? 120 : 90;
  return CGRectMake(10, isTablet() ? 70 : 50, std::max<CGFloat>(0, bounds().size.width - 20), height);
}

// --- Building ---

void CalculatorView::createSubviews() {
  auto keep = self<CalculatorView>();
  createKeyboard();
  createBackingLabel();
  createCurrentEntryLabel();
  createDisplayTableViewManager();
  // In mode 0 the call above should have left a table behind, so a missing one is reported. The
  // lines below still test for null.
  if (entering_ == 0 && !displayTableView_) reportErrorCondition();
  // Added once: adding it again would lay it over a panel that is showing.
  if (displayTableView_ && !displayTableView_->superview()) addSubview(displayTableView_);
  // Parts added during a rebuild would otherwise lie over a panel that is showing.
  if (instructionsView_) bringSubviewToFront(instructionsView_);
  updateDisplay();
}

void CalculatorView::createKeyboard() {
  // The superview holds its own reference, so replacing the member alone would leave the old
  // keyboard in the view next to the new one.
  if (keyboardView_) keyboardView_->removeFromSuperview();
  keyboardView_ = alloc<KeyboardView>()->initWithParentFrame(self<UIView>(), keyboardViewFrame());
}

void CalculatorView::createBackingLabel() {
  if (backingLabel_) return;
  // The empty frame is only a start: layoutSubviews gives the strip its place, and the entry label
  // below likewise.
  backingLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  addSubview(backingLabel_);
}

void CalculatorView::createCurrentEntryLabel() {
  // The label is made once, so its kind follows the mode at the first call; setting another mode
  // later does not exchange it.
  if (currentEntryLabel_) return;
  auto me = self<CalculatorView>();
  // A copy: the entry line sets its own alignment and font, which no other user of the sheet wants.
  auto shared = StyleSheetModel::sharedInstance()->stylesheetForKey(
      currentEntryLabelIsMultiline() ? "calculatorEquation" : "calculatorDisplay");
  // Without a shared sheet a fresh one is used, so that layoutSubviews still has a sheet to set
  // the alignment and font on.
  Ref<QVStyleSheet> sheet = shared ? shared->copySheet() : alloc<QVStyleSheet>()->init();
  if (currentEntryLabelIsMultiline()) {
    // The model is handed over here and updateCurrentEntryLabel passes only prefix and suffix, so
    // the controller must already be known at this point.
    auto several = alloc<CalculatorTextView>()->initWithFrameModelStylesheet(CGRectZero, displayModel(), sheet);
    several->setObsDelegate(std::static_pointer_cast<UIScrollViewContentSizeObserver>(me));
    addSubview(several);
    currentEntryLabel_ = several;
    return;
  }
  // A one-line entry can grow wider than the strip, so it sits in a scroll view. This member also
  // tells layoutCurrentEntryLabel which kind of label it has to place: it stays null for the
  // several-line one.
  currentEntryLabelScrollView_ = alloc<HXInteractiveLabelContainerScrollView>()->initWithFrame(CGRectZero);
  addSubview(currentEntryLabelScrollView_);
  auto one = alloc<HXInteractiveLabel>()->initWithFrameModelStylesheet(CGRectZero, displayModel(), sheet);
  // The label reports its updates through this delegate, and interactiveLabelDidUpdate then lays
  // it out again, so the scrollable width follows the text.
  one->setInteractiveLabelDelegate(std::static_pointer_cast<HXInteractiveLabelDelegate>(me));
  currentEntryLabelScrollView_->addSubview(one);
  currentEntryLabel_ = one;
}

void CalculatorView::createDisplayTableViewManager() {
  if (entering_ != 0 || displayTableViewManager_) return;
  auto manager = cast<DisplayHistoryTableViewManager>(alloc<DisplayHistoryTableViewManager>()->init());
  displayTableViewManager_ = manager;
  displayTableView_ = manager->createTableView();
  // Its frame from the start, so that it can show its newest rows before the first layout.
  displayTableView_->setFrame(displayTableFrame());
  manager->qvScrollToEndAnimated(false);
}

// --- Updating ---

void CalculatorView::updateDisplay() {
  auto keep = self<CalculatorView>();
  updateCurrentEntryLabel();
  if (keyboardView_) keyboardView_->updateKeyTitles();
  if (displayTableView_) displayTableView_->reloadData();
}

void CalculatorView::updateCurrentEntryLabel() {
  std::string prefix, suffix;
  // Mode 7 puts the level-curve heights behind the entry; without heights the suffix is just "= ".
  // Other modes with a list put the entry's name and "=" in front. With no list, as in the main
  // calculator, both stay empty.
  if (entering_ == 7) {
    auto implicit = Model::m()->impliedFunctions();
    auto heights = implicit ? implicit->levelCurveHeightsAtIndex(enteringIndex()) : nullptr;
    suffix = "= " + (heights ? heights->heightsAsString() : std::string());
  } else if (auto list = target()) {
    prefix = list->fullFunctionNameWithIndex(enteringIndex()) + "=";
  }
  // The member is held as a plain UIView, so the class is found by casting. A label not made yet
  // matches neither branch and nothing happens.
  if (auto one = cast<HXInteractiveLabel>(currentEntryLabel_))
    one->updateWithCursorPrefixSuffix(true, prefix, suffix);
  else if (auto several = cast<CalculatorTextView>(currentEntryLabel_))
    several->updateWithCursorPrefixSuffix(true, prefix, suffix);
}

void CalculatorView::reloadKeyboard() {
  // The keyboard view stays and only its buttons are made again, unlike in createKeyboard, which
  // replaces the view. The layout pass requested next places the keyboard for the present
  // geometry.
  if (keyboardView_) keyboardView_->createButtons();
  setNeedsLayout();
}

void CalculatorView::qvReloadData() {
  auto keep = self<CalculatorView>();
  // There is no manager before the first build. createSubviews ends with updateDisplay, so the
  // entry line and the key titles need no further call here.
  if (displayTableViewManager_) displayTableViewManager_->qvReloadTableView();
  createSubviews();
}

void CalculatorView::startKeyDefineWithString(const std::optional<std::string>& text) {
  if (instructionsView_) instructionsView_->removeFromSuperview();
  instructionsView_ = alloc<HXKeyDefinitionInstructionsView>()->initWithString(text);
  addSubview(instructionsView_);
  // The frame is set here because layoutSubviews does not place the panel.
  instructionsView_->setFrame(instructionsViewFrame());
  if (keyboardView_) keyboardView_->updateButtonBackgrounds();
}

void CalculatorView::endKeyDefine() {
  if (instructionsView_) instructionsView_->removeFromSuperview();
  instructionsView_.reset();
  // exitDefineState has put the keyboard state back to 0 before it calls this, so the buttons are
  // made again outside the definition.
  reloadKeyboard();
}

// --- Layout ---

void CalculatorView::layoutSubviews() {
  auto keep = self<CalculatorView>();
  layoutTableView();
  auto strip = UIColor::colorWithWhiteAlpha(kEntryStripWhite, 1);
  if (backingLabel_) backingLabel_->setBackgroundColor(strip);
  if (currentEntryLabel_) currentEntryLabel_->setBackgroundColor(strip);
  layoutCurrentEntryLabel();
  // The entry line's own sheet takes the alignment and the font of the geometry.
  auto styled = std::dynamic_pointer_cast<QVStyled>(currentEntryLabel_);
  if (auto sheet = styled ? styled->stylesheet() : nullptr) {
    sheet->setTextAlignment(displayIsTableView() ? QVUITextAlignmentRight : QVUITextAlignmentLeft);
    sheet->setFont(UIFont::systemFontOfSize(currentEntryLabelFontSize()));
    // The label takes over the changed sheet through this call. The sheet is the label's own copy,
    // so other users of the shared one keep their alignment and font.
    if (auto one = cast<HXInteractiveLabel>(currentEntryLabel_))
      one->updatePropertiesWithStyleSheet();
    else if (auto several = cast<CalculatorTextView>(currentEntryLabel_))
      several->updatePropertiesWithStyleSheet();
  }
  if (backingLabel_) backingLabel_->setFrame(backingLabelFrame());
  if (keyboardView_) keyboardView_->setFrame(keyboardViewFrame());
}

void CalculatorView::layoutTableView() {
  if (!displayTableView_) return;
  CGRect frame = displayTableFrame();
  // Compared before the new frame is set, since afterwards both heights would be equal. A change
  // of width alone does not scroll, so the user's place in the history is kept.
  bool heightChanged = frame.size.height != displayTableView_->frame().size.height;
  displayTableView_->setFrame(frame);
  // A new height shows the newest rows at the bottom (after a relaunch, before the next "=").
  if (heightChanged && displayTableViewManager_) displayTableViewManager_->qvScrollToEndAnimated(false);
}

void CalculatorView::layoutCurrentEntryLabel() {
  if (!currentEntryLabel_) return;
  CGRect frame = currentEntryLabelFrame();
  // No scroll view means the several-line label, which is a text view and scrolls its own content.
  if (!currentEntryLabelScrollView_) {
    currentEntryLabel_->setFrame(frame);
    return;
  }
  currentEntryLabelScrollView_->setFrame(frame);
  CGSize fitting = currentEntryLabel_->sizeThatFits(CGSizeZero);
  // The label is at least as large as the visible part, so taps beside a short entry still reach
  // it. A 300 by 34 frame with a text of 420 by 30 gives 420 by 34, which scrolls sideways; a text
  // 120 wide gives 300 and nothing to scroll.
  CGSize size = CGSizeMake(std::max(frame.size.width, fitting.width), std::max(frame.size.height, fitting.height));
  currentEntryLabel_->setFrame(CGRect{CGPointZero, size});
  currentEntryLabelScrollView_->setContentSize(size);
  if (auto one = cast<HXInteractiveLabel>(currentEntryLabel_)) {
    // The part around the cursor stays in view.
    CGRect focus = one->desiredFocusFrame();
    currentEntryLabelScrollView_->scrollRectToVisibleAnimated(focus, true);
    if (auto marker = one->focusView()) marker->setFrame(focus);
  }
}

// --- The entry line ---

void CalculatorView::qvInsertText(const std::string& text) {
  // The empty text is the square-root key's command; typing never sends it.
  if (text.empty()) return;
  if (auto screen = controller()) screen->qvHandleUserInputWithObject(NSString::stringWithString(text));
}

void CalculatorView::qvDeleteBackward() {
  if (auto screen = controller()) screen->qvDeleteBackward();
}

bool CalculatorView::qvHasText() {
  auto model = displayModel();
  // A screen that is gone or has no model counts as having no text.
  return model && model->count() > 0;
}

void CalculatorView::wasTappedAtCursorPositionWithinDisplayString(double position) {
  handleTouchAtCursorIndex(position);
}

void CalculatorView::wasLongPressedAtCursorPositionWithinDisplayString(double position) {
  handleTouchAtCursorIndex(position);
}

void CalculatorView::handleTouchAtCursorIndex(double position) {
  auto keep = self<CalculatorView>();
  if (auto screen = controller()) screen->endKeyCycle();
  // The label reports a position in the displayed string, while the model counts cursor positions
  // of its own, so the position is converted before it is set. Without a model only the key cycle
  // ends.
  if (auto model = displayModel())
    model->setCursorPosition(static_cast<int32_t>(model->cursorIndexForStringIndex(position)));
  updateCurrentEntryLabel();
}

void CalculatorView::scrollViewContentSizeDidChange(const Ref<UIScrollView>& scrollView, CGSize size) {
  if (scrollView != currentEntryLabel_) return;
  // Half of the free height becomes a negative offset, which moves the text down. With 180 high
  // bounds and a text 60 high at zoom 1, c is 60 and the offset -60. A text 200 high gives c =
  // -10, so the offset is 0 and the text starts at the top.
  CGFloat c = (scrollView->bounds().size.height - size.height * scrollView->zoomScale()) / 2;
  scrollView->setContentOffset(CGPointMake(0, c > 0 ? -c : 0));
}
