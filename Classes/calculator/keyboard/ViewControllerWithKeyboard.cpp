/*
 * Turns key presses and other inputs into commands or into tokens for the entry that
 * editingObject() answers. A press runs through buttonPressedPre, buttonPressed and
 * buttonPressedPost in that order: the first moves the remembered keys on, the second dispatches
 * the key's text through qvHandleUserInputWithObject, the third refreshes the display. Catalogue
 * choices join at the same dispatch, after endKeyCycle has dropped the remembered key. Where no
 * entry is answered, the editing commands do nothing. While the shared keyboard model is in its
 * define state, the dispatch hands the input to a hook instead of the entry.
 */
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/StaticObjectManager.h"
#include "Classes/calculator/keyboard/FunctionCatalogueByName.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVLayoutOnFrameChangeView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(ViewControllerWithKeyboard);

namespace {
// The clear key's layout character.
constexpr char16_t kClearKeyIdentifier = u'⨂';

// Temporary state 1 is the define state. Without a keyboard model the answer is false, so keys act
// normally.
bool definingAKey() {
  auto keys = HXKeyboardUserStateModel::mainModel();
  return keys && keys->keyboardTemporaryState() == 1;
}
}  // namespace

Ref<ViewControllerWithKeyboard> ViewControllerWithKeyboard::initWithNibNameBundle(const std::string& nibName,
                                                                                  const Ref<NSObject>& bundle) {
  if (!UIViewController::initWithNibNameBundle(nibName, bundle)) return nullptr;
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  return self<ViewControllerWithKeyboard>();
}

// --- Keys ---

void ViewControllerWithKeyboard::buttonPressedPre(const Ref<CalculatorButton>& key) {
  // The comparison needs the old last key, so it comes before the two assignments. Key A then key
  // B resets A and leaves previous = A, last = B; B once more resets nothing and leaves both at B,
  // which is the pattern clearButtonPressed looks for.
  if (key != lastButtonPressed_ && lastButtonPressed_) lastButtonPressed_->reset();
  previousButtonPressed_ = lastButtonPressed_;
  lastButtonPressed_ = key;
  if (Model::m()->soundIsOn()) StaticObjectManager::s()->playSoundNamed("click");
}

void ViewControllerWithKeyboard::buttonPressed(const Ref<CalculatorButton>& key) {
  if (!key) return;
  auto text = key->paramText();
  if (!text) return;
  // In the define state the press only picks the key: nothing typed before is touched.
  if (key->pressCount() != 0 && !definingAKey()) {
    qvDeleteBackward();
    if (insertedAnsAndOperatorPreviousKeypress_) qvDeleteBackward();
  }
  qvHandleUserInputWithObject(NSString::stringWithString(*text));
}

void ViewControllerWithKeyboard::buttonPressedPost(const Ref<CalculatorButton>&) { updateDisplay(); }

// The key is reset before its reference is dropped, since buttonPressedPre could no longer reach
// it afterwards. With no last key, the next press stores null as the previous one, so it cannot
// count as a repeat.
void ViewControllerWithKeyboard::endKeyCycle() {
  if (lastButtonPressed_) lastButtonPressed_->reset();
  lastButtonPressed_.reset();
}

// --- The entry ---

NSInteger ViewControllerWithKeyboard::currentTokenCount() {
  auto entry = editingObject();
  return entry ? entry->count() : 0;
}

// --- The dispatch ---

void ViewControllerWithKeyboard::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  if (!object) return;
  auto string = cast<NSString>(object);
  std::optional<std::string> text;
  if (string) text = string->string();
  // The current flag is handed on before it is cleared; the other order would lose it. Both steps
  // come before the branches below, so commands and define-state input shift the flags too.
  insertedAnsAndOperatorPreviousKeypress_ = insertedAnsAndOperatorCurrentKeypress_;
  insertedAnsAndOperatorCurrentKeypress_ = false;
  // This test stands before the commands, so in the define state even "del" or "clr" goes to the
  // hook and leaves the entry alone. An object that is not a string arrives there as an empty
  // optional.
  if (definingAKey()) {
    buttonPressedInDefineStateWithText(text);
    return;
  }
  // Commands match on the whole text. Anything else, "sqrt(" for one, falls through to the
  // insertion at the end, as does an object that is not a string.
  if (text) {
    const std::string& t = *text;
    if (t == "prg") return programButtonPressed();
    if (t == "del") return qvDeleteBackward();
    if (t == "←") return leftButtonPressed();
    if (t == "→") return rightButtonPressed();
    if (t == "func") return functionButtonPressed();
    if (t == "clr") return clearButtonPressed();
    if (t == "units") return unitsButtonPressed();
    if (t == "trig") return trigButtonPressed();
    // The square-root key's text is empty: it shows an image.
    if (t.empty()) return sqrtButtonPressed();
    if (t == "cnst") return constantButtonPressed();
    if (t == "<" || t == ">" || t == "≥" || t == "≤") return inequalityButtonPressedWithText(t);
    if (t == "=" || t == "=)") return equalsButtonPressed();
  }
  if (auto entry = editingObject()) entry->insertTokenArray(Token::tokenArrayWithObject(object));
}

// The cycle ends before the dispatch, so a "clr" arriving this way finds no last key and starts
// the clear count at 1.
void ViewControllerWithKeyboard::functionSelectedWithText(const std::string& text) {
  endKeyCycle();
  qvHandleUserInputWithObject(NSString::stringWithString(text));
}

void ViewControllerWithKeyboard::functionSelected(const Ref<NSObject>& object) {
  endKeyCycle();
  qvHandleUserInputWithObject(object);
  updateDisplay();
}

// A number goes straight into the entry as one token: it passes by the dispatch, so neither the
// define state nor the answer-and-operator flags affect it, and the display is not refreshed here.
void ViewControllerWithKeyboard::numberEntered(const Ref<NSObject>& object) {
  if (!object || !object->isKindOfClass<Number>()) return;
  endKeyCycle();
  if (auto entry = editingObject()) entry->insertToken(object);
}

// --- Hooks ---

void ViewControllerWithKeyboard::buttonPressedInDefineStateWithText(const std::optional<std::string>&) {
  if (auto keys = HXKeyboardUserStateModel::mainModel()) {
    keys->setKeyboardTemporaryState(0);
    keys->setDefiningToken(nullptr);
  }
}

void ViewControllerWithKeyboard::inequalityButtonPressedWithText(const std::string&) { reportErrorCondition(); }

// --- Commands ---

void ViewControllerWithKeyboard::qvDeleteBackward() {
  if (auto entry = editingObject()) entry->qvDeleteBackward();
}

void ViewControllerWithKeyboard::leftButtonPressed() {
  if (auto entry = editingObject()) entry->moveCursor(-1);
}

void ViewControllerWithKeyboard::rightButtonPressed() {
  if (auto entry = editingObject()) entry->moveCursor(1);
}

void ViewControllerWithKeyboard::clearCurrent() {
  if (auto entry = editingObject()) entry->reset();
}

void ViewControllerWithKeyboard::clearButtonPressed() {
  // Only the clear key pressed again right after itself counts up: "Clear+Save" reaches here
  // without a key press, after whatever keys came last.
  const bool again = lastButtonPressed_ && lastButtonPressed_ == previousButtonPressed_ &&
                     lastButtonPressed_->buttonIdentifier() == kClearKeyIdentifier;
  // Three clear-key presses in a row count 1, 2, 3. A different key in between makes the previous
  // key differ, and the count restarts at 1.
  nClears_ = again ? nClears_ + 1 : 1;
  clearCurrent();
  // The test is for exactly 3: a fourth press counts 4 and empties the entry without calling
  // clearAll again.
  if (nClears_ == 3) clearAll();
}

// Runs the dispatch again with a text that matches no command, so it ends as tokens in the entry.
void ViewControllerWithKeyboard::sqrtButtonPressed() {
  qvHandleUserInputWithObject(NSString::stringWithString("sqrt("));
}

// A null screen is refused as well, so callers may pass on a failed creation unchecked.
bool ViewControllerWithKeyboard::pushScreen(const Ref<UIViewController>& screen) {
  auto navigation = navigationController();
  if (!screen || !navigation) return false;
  navigation->pushViewControllerAnimated(screen, true);
  return true;
}

void ViewControllerWithKeyboard::pushFunctionCatalogue(const std::string& listName) {
  pushScreen(FunctionCatalogueByName::newCatalogue(listName, availableVariables(), std::nullopt, self<NSObject>()));
}

// The class is looked up by name at run time, so an unregistered converter makes this key do
// nothing. The screen used is the one initByName answers, not the bare instance.
void ViewControllerWithKeyboard::unitsButtonPressed() {
  Class converter = NSClassFromString(kUnitConverterClassName);
  if (!converter) return;
  auto made = cast<UIViewController>(converter->newInstance());
  auto screen = made ? made->initByName() : nullptr;
  if (!screen) return;
  screen->setTitle("Units");
  // The push comes first in the condition: the model records the converter as open only when it
  // really went onto a navigation stack.
  if (pushScreen(screen) && entering() == 0) Model::m()->setUnitConverterIsPushed(true);
}

// --- The view ---

void ViewControllerWithKeyboard::loadView() {
  layoutOnFrameChangeView_ =
      alloc<QVLayoutOnFrameChangeView>()->initWithFramePreferredStatusBarStyle(CGRectZero, preferredStatusBarStyle());
  setView(layoutOnFrameChangeView_);
}

void ViewControllerWithKeyboard::viewWillAppear(bool animated) {
  updateDisplay();
  view()->setNeedsLayout();
  UIViewController::viewWillAppear(animated);
}

CGRect ViewControllerWithKeyboard::statusBarFrame() {
  // Asking for view() would load the view, so an unloaded one answers an empty frame instead.
  if (!isViewLoaded()) return CGRectZero;
  return view()->convertRectFromView(UIApplication::sharedApplication()->statusBarFrame(), nullptr);
}
