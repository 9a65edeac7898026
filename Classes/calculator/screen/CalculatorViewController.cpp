/*
 * Turns key presses, taps on history rows and edits of the title field into changes of one entry
 * model, and stores that entry when equals is pressed. The mode given to initForEntering decides
 * where it goes: into the history for mode 0, the inequality array for mode 6, or the list in
 * target_. A key press passes the special cases here first (a running key definition, inequality
 * signs, equals) and otherwise goes to the base class; typed input is first checked for an answer
 * to insert. The view keeps no entry of its own, so handlers that change the model themselves
 * finish with updateDisplay.
 */
#include "Classes/calculator/screen/CalculatorViewController.h"

#include <algorithm>

#include "Classes/calculator/DebugModel.h"
#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/screen/CalculatorTableViewManager.h"
#include "Classes/calculator/screen/CalculatorView.h"
#include "Classes/calculator/screen/DisplayCell.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/QVLayoutOnFrameChangeView.h"
#include "QVLibrary/Classes/foundation/QVStopwatch.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(CalculatorViewController);

namespace {
// Room around a constant's name in its title field.
constexpr CGFloat kTitleFieldPadding = 16;

// The modes whose entry belongs to a list of the model.
bool entersIntoAList(int32_t mode) { return (mode >= 1 && mode <= 5) || mode == 7 || mode == 8; }

// State 1 is set by programButtonPressed and put back to 0 by exitDefineState. It lives in the
// shared keyboard model and not in this screen, so it outlasts the screen unless it is reset.
bool definingAKey() {
  auto keys = HXKeyboardUserStateModel::mainModel();
  return keys && keys->keyboardTemporaryState() == 1;
}

// Whole strings are compared because ≥ and ≤ take several bytes in UTF-8.
bool isInequalitySign(const std::string& text) { return text == "<" || text == ">" || text == "≥" || text == "≤"; }

// The title a key shows for its next press.
std::string currentTitleOf(const Ref<CalculatorButton>& key) {
  const auto& titles = key->titleArray();
  // A negative press count is read as 0. With two titles, count 1 gives the second and count 2 an
  // empty string, which matches neither an inequality sign nor the bracket tested in
  // buttonPressed.
  auto index = static_cast<std::size_t>(std::max(0, key->pressCount()));
  return index < titles.size() ? titles[index] : std::string();
}
}  // namespace

Ref<CalculatorViewController> CalculatorViewController::initForEntering(int32_t mode) {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  auto me = self<CalculatorViewController>();
  // Rows of any table are heard here, since no sender is named; displayTableViewButtonPressed
  // sorts out those of other screens.
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(
      me, &CalculatorViewController::displayTableViewButtonPressed, kCalculatorKeyboardButtonPressedNotification,
      nullptr);
  entering_ = mode;
  displayModel_ = alloc<ExpressionWithTokenArray>()->init();
  // Modes 0 and 6 get no list: equalsButtonPressed stores their entries in the history and in the
  // inequality array.
  if (entersIntoAList(mode)) target_ = Model::m()->expressionListForEntering(mode);
  return me;
}

std::vector<std::string> CalculatorViewController::availableVariables() {
  return target_ ? target_->variableNameArray() : std::vector<std::string>{};
}

Ref<CalculatorTableViewManager> CalculatorViewController::displayTableViewManager() const {
  return calculatorView_ ? calculatorView_->displayTableViewManager() : nullptr;
}

// --- Input ---

bool CalculatorViewController::buttonPressANSSpecialHandlingWithText(const std::optional<std::string>& text) {
  // True means the input is used up, false lets the base class insert it. The length test also
  // keeps out the empty string, which the find below would report as found at position 0.
  if (definingAKey() || !text || NSStringUTF16::length(*text) != 1) return false;
  const std::string& c = *text;
  NSInteger n = displayModel_ ? displayModel_->count() : 0;
  // An operator typed into an empty entry works on the last answer: "*" first puts in the answer,
  // and returning false then lets the "*" follow it. The minus is not among these characters
  // because it can begin a negative number; it is handled below.
  if (n == 0 && std::string("+_*/^").find(c) != std::string::npos) {
    insertANS();
    setInsertedAnsAndOperatorCurrentKeypress(true);
    return false;
  }
  if (n == 1 && c == "-") {
    auto tokens = displayModel_->tokenArray();
    // The single item may be something other than a token. The cast then gives null and the minus
    // is typed in the usual way.
    auto only = tokens && tokens->count() == 1 ? cast<Token>(tokens->objectAtIndex(0)) : nullptr;
    if (only && only->internalRepresentation() == "-") {
      // The second minus is used up: the entry reads the answer and a minus (or keeps its one
      // minus where there is no answer).
      insertANS();
      return true;
    }
  }
  return false;
}

void CalculatorViewController::insertANS() {
  // Answers come from the history, which belongs to the main calculator; in the entering screens
  // nothing is inserted.
  if (entering_ != 0 || !displayModel_) return;
  auto history = Model::m()->history();
  auto last = history ? history->lastExpression() : nullptr;
  auto value = last ? last->expressionValueWithInfoDictionary(nullptr) : nullptr;
  // An empty history, an expression without a value or an error as the last result leaves the
  // entry as it was.
  if (!value || value->isErrorExpression()) return;
  auto answer = alloc<NamedExpression>()->init();
  answer->setName("ans");
  answer->setEpObject(value);
  // Index 0 puts the answer before what is already there, so a lone minus in the entry becomes the
  // operator that follows the answer.
  displayModel_->insertTokenAtIndex(answer, 0);
}

void CalculatorViewController::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  auto string = cast<NSString>(object);
  std::optional<std::string> text;
  if (string) text = string->string();
  // An object that is not a string leaves the text unset; the special handling then declines and
  // the base class receives the object unchanged.
  if (!buttonPressANSSpecialHandlingWithText(text)) ViewControllerWithKeyboard::qvHandleUserInputWithObject(object);
}

void CalculatorViewController::buttonPressed(const Ref<CalculatorButton>& key) {
  if (!key) return;
  auto keep = self<CalculatorViewController>();
  std::string title = currentTitleOf(key);
  QVStopwatch::sharedInstance()->mark(title);
  // While a key is being defined every key goes to the definition.
  if (definingAKey()) return ViewControllerWithKeyboard::buttonPressed(key);
  if (isInequalitySign(title)) return inequalityButtonPressedWithText(title);
  auto keyboard = calculatorView_ ? calculatorView_->keyboardView() : nullptr;
  // The equals key can also carry ")" among its titles. While that title is due, the press falls
  // through to the base class like any other key.
  if (keyboard && key == keyboard->equalsButton() && title != ")") return equalsButtonPressed();
  ViewControllerWithKeyboard::buttonPressed(key);
}

void CalculatorViewController::inequalityButtonPressedWithText(const std::string& text) {
  auto inequality = std::dynamic_pointer_cast<InequalityTokens>(displayModel_);
  // Only an inequality takes a sign; anywhere else this is the base's fault report.
  if (!inequality) return ViewControllerWithKeyboard::inequalityButtonPressedWithText(text);
  // The sign is set as the type of the whole inequality and not inserted at the cursor, so
  // pressing another sign replaces it.
  inequality->setInequalityTypeWithToken(Token::tokenWithString(text));
}

void CalculatorViewController::goBack() {
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void CalculatorViewController::equalsButtonPressed() {
  // Popping may let the navigation stack drop this screen: it stays alive until it returns.
  auto keep = self<CalculatorViewController>();
  auto model = Model::m();
  if (!displayModel_) return;
  // Only the text before the cursor is compared. The press is not used up by this: the entry is
  // stored below as usual.
  if (displayModel_->beforeCursorString() == kDebugEntry) {
    if (auto log = model->debugModel()) log->enableDebugging();
  }
  if (entering_ == 6) {
    auto expression = displayModel_->expression();
    // The entry is checked before anything is stored. An error is shown and the screen stays open
    // with the entry intact, so the user can correct it.
    if (auto error = expression ? expression->errorDescription() : std::nullopt) {
      UIAlertView_additions::alertWithText(*error);
      return;
    }
    auto inequalities = model->inequalityArray();
    // The sign is tested before the conversion to an unsigned type. An index outside the array
    // stores nothing, but the screen still goes back.
    if (inequalities && enteringIndex() >= 0 && static_cast<NSUInteger>(enteringIndex()) < inequalities->count()) {
      if (auto object = std::dynamic_pointer_cast<NSObject>(displayModel_))
        inequalities->replaceObjectAtIndexWithObject(static_cast<NSUInteger>(enteringIndex()), object);
    }
    goBack();
    return;
  }
  // In the main calculator an empty entry gives nothing to calculate. Elsewhere it is let through
  // to the checks below, as removeButtonPressed saves a cleared entry this way.
  if (displayModel_->count() == 0 && entering_ == 0) return;
  if (entering_ == 0) {
    // The history must receive the tokens before clearCurrent runs, since both work on the same
    // entry.
    model->history()->addExpressionTokenArray(displayModel_->tokenArray());
    clearCurrent();
    // The reload comes before the scroll, so that the table already knows the new row when it
    // moves to the end.
    if (auto table = calculatorView_ ? calculatorView_->displayTableView() : nullptr) table->reloadData();
    if (auto manager = displayTableViewManager()) manager->qvScrollToEndAnimated(false);
  } else if (entersIntoAList(entering_) && target_) {
    auto expression = displayModel_->expression();
    if (auto error = expression ? expression->errorDescription() : std::nullopt) {
      UIAlertView_additions::alertWithText(*error);
      return;
    }
    // The cache of a mode 5 list is dropped before its expression changes, so that results of the
    // former one are not used again.
    if (entering_ == 5) target_->clearCache();
    auto entry = std::dynamic_pointer_cast<ExpressionWithTokenArray>(displayModel_);
    // The list refuses an expression that would lead back to itself, for example y1 calling y2
    // while y2 calls y1. The alert then appears and the screen stays open with the entry, so it
    // can be changed; on success the screen closes.
    if (entry &&
        target_->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(enteringIndex(), entry, true)) {
      goBack();
    } else if (entry) {
      auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
          "Recursion found.", "Please avoid having the equation call itself, or another equation that calls it.", {},
          "OK", {});
      alert->show();
      return;
    }
  }
  if (auto manager = displayTableViewManager()) manager->qvScrollToEndAnimated(false);
  updateDisplay();
}

void CalculatorViewController::clearAll() {
  // This concerns the history and the count of clears; the current entry is not touched.
  Model::m()->history()->reset();
  setNClears(0);
}

void CalculatorViewController::removeButtonPressed() {
  auto keep = self<CalculatorViewController>();
  clearButtonPressed();
  // Saving goes through the same path as the equals key, which may pop this screen. The reference
  // held above keeps it alive for the lines that follow.
  equalsButtonPressed();
  auto named = cast<NamedExpressionList>(target_);
  if (!named || enteringIndex() < 0) return;
  auto names = named->nameArray();
  if (static_cast<std::size_t>(enteringIndex()) >= names.size()) return;
  // The name is emptied and not erased from the array, so the names of the other constants keep
  // their indexes. An empty name makes readTextFieldTextFromModel show the default one.
  names[static_cast<std::size_t>(enteringIndex())] = "";
  named->setNameArray(names);
}

// --- Programmable keys ---

void CalculatorViewController::programButtonPressed() {
  auto keys = HXKeyboardUserStateModel::mainModel();
  if (!keys || !displayModel_) return;
  // The state and the token are set before the view is told, because startKeyDefineWithString
  // updates the key backgrounds at once.
  keys->setKeyboardTemporaryState(1);
  // The key will get the token left of the cursor. With none there, or an item that is no token,
  // the definition still starts, but without a token and with no text for the panel.
  auto token = cast<Token>(displayModel_->objectLeftOfCursor());
  // The key gets a copy, separate from the token in the entry.
  keys->setDefiningToken(token ? token->copy() : nullptr);
  if (calculatorView_)
    calculatorView_->startKeyDefineWithString(token ? std::optional<std::string>(token->internalRepresentation())
                                                    : std::nullopt);
}

void CalculatorViewController::buttonPressedInDefineStateWithText(const std::optional<std::string>& text) {
  auto keys = HXKeyboardUserStateModel::mainModel();
  if (keys && text) {
    // A key that may not take a definition assigns nothing, yet the definition ends all the same:
    // one press finishes it either way.
    auto eligible = keys->buttonTitlesEligibleForUserSecondaryTitle();
    if (std::find(eligible.begin(), eligible.end(), *text) != eligible.end())
      keys->setSecondaryTokenForKeyWithTitle(keys->definingToken(), *text);
  }
  exitDefineState();
}

void CalculatorViewController::exitDefineState() {
  if (auto keys = HXKeyboardUserStateModel::mainModel()) {
    // The shared state goes back before endKeyDefine makes the buttons again. It is reset even
    // when this screen has no view.
    keys->setKeyboardTemporaryState(0);
    keys->setDefiningToken(nullptr);
  }
  if (calculatorView_) calculatorView_->endKeyDefine();
}

// --- History rows and other inputs ---

void CalculatorViewController::displayTableViewButtonPressed(const Ref<NSNotification>& notification) {
  auto manager = displayTableViewManager();
  // Only this screen's own rows: entering screens have no history, and a row outside any table
  // posts with no object.
  if (!manager || !notification || notification->object() != std::static_pointer_cast<NSObject>(manager)) return;
  auto keep = self<CalculatorViewController>();
  // During a definition a tap on a row only cancels it; nothing is inserted.
  if (definingAKey()) return exitDefineState();
  endKeyCycle();
  auto info = notification->userInfo();
  auto rowNumber = info ? info->objectForKey<NSNumber>("row") : nullptr;
  auto leftNumber = info ? info->objectForKey<NSNumber>("left") : nullptr;
  auto history = Model::m()->history();
  // The tip rows stand before the history rows and are subtracted: with 2 tip cells, table row 5
  // is history entry 3. A tap on a tip row gives a negative number, as does a missing row number,
  // and the range test below then inserts nothing.
  NSInteger row = (rowNumber ? static_cast<NSInteger>(rowNumber->longLongValue()) : -1) - manager->nTipCells();
  if (history && displayModel_ && row >= 0 && row < history->nExpressions()) {
    // The left part of a row brings back the expression itself, token by token at the cursor, so
    // it can be edited. Otherwise its calculated value is entered as a number.
    if (leftNumber && leftNumber->boolValue()) {
      auto entry = history->expressionWithTokenArrayAtIndex(row);
      if (auto tokens = entry ? entry->tokenArray() : nullptr) {
        for (const auto& token : *tokens) displayModel_->insertToken(token);
      }
    } else if (auto expression = history->expressionAtIndex(row)) {
      numberEntered(expression->expressionValueWithInfoDictionary(nullptr));
    }
  }
  updateDisplay();
}

void CalculatorViewController::namedExpressionSelected(const Ref<NSObject>& element) {
  auto keep = self<CalculatorViewController>();
  // The cycle ends before the insertion, so that the next press of the same key counts as a new
  // one and does not act on the token inserted here.
  endKeyCycle();
  if (displayModel_ && element) displayModel_->insertToken(element);
  updateDisplay();
}

void CalculatorViewController::updateDisplay() {
  if (calculatorView_) calculatorView_->updateDisplay();
}

// --- The constant's title field ---

void CalculatorViewController::createTitleTextField() {
  auto field = alloc<HXNavigationBarTitleTextField>()->init();
  navigationItem()->setTitleView(field);
  field->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(self<CalculatorViewController>()));
  field->setFont(UIFont::boldSystemFontOfSize(field->font()->pointSize()));
  titleTextField_ = field;
  // The text has to be in place before the field is sized, since the width is measured from it.
  readTextFieldTextFromModel();
  updateTitleTextFieldSizeWithDWidth(0);
}

void CalculatorViewController::readTextFieldTextFromModel() {
  auto named = cast<NamedExpressionList>(target_);
  // A list without names, a missing field or an index outside the names leaves everything as it
  // is. Writing the text back keeps to the same conditions.
  if (!named || !titleTextField_ || enteringIndex() < 0) return;
  const auto& names = named->nameArray();
  if (static_cast<std::size_t>(enteringIndex()) >= names.size()) return;
  std::string name = names[static_cast<std::size_t>(enteringIndex())];
  // An unnamed constant shows its default name, and an empty field while it is edited.
  if (name.empty() && !titleTextField_->isEditing()) name = named->fullFunctionNameWithIndex(enteringIndex());
  titleTextField_->setText(name);
}

void CalculatorViewController::writeTextFieldTextToModel() {
  auto named = cast<NamedExpressionList>(target_);
  if (!named || !titleTextField_ || enteringIndex() < 0) return;
  // This is a copy of the names; the change reaches the list only when the whole array is set
  // again below.
  auto names = named->nameArray();
  if (static_cast<std::size_t>(enteringIndex()) >= names.size()) return;
  names[static_cast<std::size_t>(enteringIndex())] = titleTextField_->text();
  named->setNameArray(names);
}

void CalculatorViewController::updateTitleTextFieldSizeWithDWidth(CGFloat dw) {
  if (!titleTextField_) return;
  CGRect frame = titleTextField_->frame();
  // The field is sized for the text it is about to hold: 80 for the present text, 9 for a new
  // character and 16 of padding give 105. A deletion passes a negative change, and the result
  // stays at 0 or above.
  frame.size.width = std::max<CGFloat>(0, titleTextField_->sizeThatFits(CGSizeZero).width + dw + kTitleFieldPadding);
  auto navigation = navigationController();
  // Outside a navigation controller there is no bar to measure, so the standard height is used.
  frame.size.height = navigation ? navigation->navigationBar()->frame().size.height : UINavigationBar::height;
  titleTextField_->setFrame(frame);
}

// Reading again as editing begins takes a default name out of the field; otherwise it would be
// stored as the constant's own name when editing ends.
void CalculatorViewController::textFieldDidBeginEditing(const Ref<UITextField>&) { readTextFieldTextFromModel(); }

void CalculatorViewController::textFieldDidEndEditing(const Ref<UITextField>&) {
  // The name is stored first, because updateDisplay asks the list for the name in the entry line's
  // prefix.
  writeTextFieldTextToModel();
  updateDisplay();
}

bool CalculatorViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
  // Giving up first responder ends the editing, and textFieldDidEndEditing then saves the name.
  if (field) field->resignFirstResponder();
  return false;
}

bool CalculatorViewController::textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>& field,
                                                                                       NSRange range,
                                                                                       const std::string& text) {
  // One of these characters refuses the whole change: pasting "a=b" leaves both the text and the
  // width as they were.
  if (text.find_first_of("=()") != std::string::npos) return false;
  if (field) {
    // The field still holds the old text at this point, so the change of width is the new text
    // less the part it replaces: 14 in place of 10 gives 4. The range counts UTF-16 units, hence
    // the helper instead of a byte substring.
    std::string replaced = NSStringUTF16::substring(field->text(), range.location, range.length);
    CGFloat dw = NSStringDrawing::sizeWithFont(text, field->font()).width -
                 NSStringDrawing::sizeWithFont(replaced, field->font()).width;
    updateTitleTextFieldSizeWithDWidth(dw);
  }
  return true;
}

// --- The view ---

CGRect CalculatorViewController::calculatorViewFrame() {
  // Room for the navigation bar is counted only while this screen shows one.
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(
      self<UIViewController>(), true, !shouldHideNavigationBar(), true);
}

Ref<CalculatorView> CalculatorViewController::initializedCalculatorView() {
  return alloc<CalculatorView>()->initWithFrame(calculatorViewFrame());
}

void CalculatorViewController::createCalculatorView() {
  auto view = initializedCalculatorView();
  if (!view) return;
  auto root = layoutOnFrameChangeView();
  if (root) {
    root->addSubview(view);
    root->setContentView(view);
  }
  calculatorView_ = view;
  // The mode and the controller have to come before createSubviews. A new view starts in mode 0,
  // so it would build a one-line label and a history for an entering screen, and without the
  // controller the label would get no model.
  view->setEntering(entering_);
  view->setController(self<ViewControllerWithKeyboard>());
  view->createSubviews();
}

void CalculatorViewController::layoutViews() {
  if (calculatorView_) calculatorView_->setFrame(calculatorViewFrame());
}

void CalculatorViewController::updateNavigationBar(bool animated) {
  if (auto navigation = navigationController())
    navigation->setNavigationBarHiddenAnimated(shouldHideNavigationBar(), animated);
}

void CalculatorViewController::viewDidLoad() {
  createCalculatorView();
  view()->setBackgroundColor(UIColor::blackColor());
  if (entering_ != 0) {
    // The screen owns its navigation item and thereby the button, so the action holds the screen
    // weakly; a strong capture would keep the screen from being released.
    Weak<CalculatorViewController> weak = self<CalculatorViewController>();
    navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
        "Clear+Save", UIBarButtonItemStylePlain, self<NSObject>(), [weak](const Ref<UIBarButtonItem>&) {
          if (auto screen = weak.lock()) screen->removeButtonPressed();
        }));
  }
  ViewControllerWithKeyboard::viewDidLoad();
}

void CalculatorViewController::viewWillAppear(bool animated) {
  updateNavigationBar(animated);
  if (entering_ == 0) {
    if (calculatorView_) calculatorView_->setClipsToBounds(true);
    // The calculator shows again: the converter is no longer open.
    Model::m()->setUnitConverterIsPushed(false);
  }
  ViewControllerWithKeyboard::viewWillAppear(animated);
  if (calculatorView_) {
    // The frame comes before the reload, because the new keyboard is made from the view's present
    // bounds.
    calculatorView_->setFrame(calculatorViewFrame());
    calculatorView_->qvReloadData();
  }
}

void CalculatorViewController::viewDidAppear(bool animated) {
  updateTitleTextFieldSizeWithDWidth(0);
  // Now in a window, the entry line can take first responder and show its cursor.
  if (calculatorView_) calculatorView_->updateCurrentEntryLabel();
  ViewControllerWithKeyboard::viewDidAppear(animated);
  layoutViews();
}

void CalculatorViewController::viewWillDisappear(bool animated) {
  // Leaving in the middle of a definition would otherwise carry state 1 over to the next screen,
  // where the first key press would be taken as its target.
  if (definingAKey()) exitDefineState();
  ViewControllerWithKeyboard::viewWillDisappear(animated);
}

void CalculatorViewController::viewWillLayoutSubviews() {
  // The history's manager is told before and after a layout pass. Entering screens have no
  // manager, so for them both methods do nothing.
  if (auto manager = displayTableViewManager()) manager->qvViewWillLayoutSubviews();
}

void CalculatorViewController::viewDidLayoutSubviews() {
  if (auto manager = displayTableViewManager()) manager->qvViewDidLayoutSubviews();
}

void CalculatorViewController::willRotateToInterfaceOrientationDuration(UIInterfaceOrientation to, double duration) {
  ViewControllerWithKeyboard::willRotateToInterfaceOrientationDuration(to, duration);
  // The buttons are made again for the new orientation, and the layout requested with them places
  // the keyboard.
  if (calculatorView_) calculatorView_->reloadKeyboard();
  if (auto manager = displayTableViewManager()) manager->qvReloadTableView();
}

void CalculatorViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation from) {
  ViewControllerWithKeyboard::didRotateFromInterfaceOrientation(from);
  // The rows are reloaded a second time because the reload at the start of the rotation ran before
  // the view had its final size.
  if (auto manager = displayTableViewManager()) manager->qvReloadTableView();
}
