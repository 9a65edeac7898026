#pragma once
// The base of every screen with the calculator keyboard. It receives the keys' presses, keeps the
// little memory that keys with several titles and the clear key need, plays the key click, and
// turns each parameter text into a command ("del", "clr", "func", "=", ...) or into tokens
// inserted into the editing object. Catalogue choices and other inputs travel the same road.
// Most hooks do nothing here; the calculator screen and the matrix-entry screen override them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/FunctionCatalogueByName.h"
#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Platform/UIKit/UIViewController.h"

class QVLayoutOnFrameChangeView;

class ViewControllerWithKeyboard : public UIViewController,
                                   public KeyboardDelegate,
                                   public QVUserInputHandlingProtocol,
                                   public FunctionSelectViewControllerDelegate {
  NS_CLASS(ViewControllerWithKeyboard, UIViewController)
 public:
  // The catalogues and the converter, made by name once their screens exist: a catalogue class
  // registers the action "initWithFunctionListName:availableVariables:localMetRequirements:fsvcDelegate:"
  // (list name, an array of variable names, local requirements, delegate) answering the screen;
  // the converter is made with initByName.
  static constexpr const char* kFunctionSelectClassName = FunctionCatalogueByName::kClassName;
  static constexpr const char* kFunctionSelectInitialiser = FunctionCatalogueByName::kInitialiser;
  static constexpr const char* kUnitConverterClassName = "UnitConvertViewController";

  Ref<ViewControllerWithKeyboard> init() { return initWithNibNameBundle("", nullptr); }
  // Turns the automatic scroll-view inset adjustment off.
  Ref<ViewControllerWithKeyboard> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  Ref<UIViewController> initByName() override { return init(); }

  // --- State ---
  Ref<CalculatorButton> lastButtonPressed() const { return lastButtonPressed_; }
  void setLastButtonPressed(const Ref<CalculatorButton>& key) { lastButtonPressed_ = key; }
  Ref<CalculatorButton> previousButtonPressed() const { return previousButtonPressed_; }
  void setPreviousButtonPressed(const Ref<CalculatorButton>& key) { previousButtonPressed_ = key; }
  int32_t enteringIndex() const { return enteringIndex_; }
  void setEnteringIndex(int32_t index) { enteringIndex_ = index; }
  int32_t nClears() const { return nClears_; }
  void setNClears(int32_t n) { nClears_ = n; }
  bool insertedAnsAndOperatorCurrentKeypress() const { return insertedAnsAndOperatorCurrentKeypress_; }
  void setInsertedAnsAndOperatorCurrentKeypress(bool on) { insertedAnsAndOperatorCurrentKeypress_ = on; }
  bool insertedAnsAndOperatorPreviousKeypress() const { return insertedAnsAndOperatorPreviousKeypress_; }
  void setInsertedAnsAndOperatorPreviousKeypress(bool on) { insertedAnsAndOperatorPreviousKeypress_ = on; }
  Ref<QVLayoutOnFrameChangeView> layoutOnFrameChangeView() const { return layoutOnFrameChangeView_; }

  // --- Keys ---
  // Before a press: another key than the last one starts the last one again at its first title;
  // the two last keys move on; the click plays when the sound is on.
  void buttonPressedPre(const Ref<CalculatorButton>& key) override;
  // A repeat of a key that moved to its next title first removes what its previous title inserted
  // (one element, two after an answer and operator) unless a key is being defined; then the key's
  // parameter text is dispatched.
  void buttonPressed(const Ref<CalculatorButton>& key) override;
  void buttonPressedPost(const Ref<CalculatorButton>& key) override;
  bool buttonPressedLong(const Ref<CalculatorButton>&) override { return false; }
  // Ends a multi-title key's cycle after a change of the entry that is not a key press (a history
  // row, a tap in the entry line, a catalogue's choice, a number): its next press starts at its
  // first title and removes nothing, and the clear count starts again.
  void endKeyCycle();

  // --- The entry ---
  NSInteger currentTokenCount() override;
  int32_t entering() const override { return 0; }
  std::shared_ptr<QVInputProtocol> editingObject() override { return nullptr; }
  // The names of the variables the catalogues may offer.
  virtual std::vector<std::string> availableVariables() { return {}; }

  // --- The dispatch ---
  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;
  void functionSelectedWithText(const std::string& text) override;
  // The same, then updateDisplay.
  void functionSelected(const Ref<NSObject>& object);
  // Inserts a Number; anything else is ignored.
  void numberEntered(const Ref<NSObject>& object);

  // --- Hooks ---
  virtual void updateDisplay() {}
  virtual void equalsButtonPressed() {}
  virtual void programButtonPressed() {}
  // Every input of the define state comes here; this base ends the define state (a screen that
  // takes no definitions must not swallow the next keys).
  virtual void buttonPressedInDefineStateWithText(const std::optional<std::string>& text);
  virtual void exitDefineState() {}
  virtual void clearAll() {}
  // Only screens with inequalities take a sign: this base reports it and changes nothing.
  virtual void inequalityButtonPressedWithText(const std::string& text);

  // --- Commands ---
  void qvDeleteBackward() override;
  // The cursor of the editing object one place left or right; the matrix entry screen goes on
  // across its entries.
  virtual void leftButtonPressed();
  virtual void rightButtonPressed();
  void clearCurrent();
  // Empties the entry; the third clear in a row (the clear key pressed right after itself) calls
  // clearAll.
  void clearButtonPressed();
  void sqrtButtonPressed();
  void functionButtonPressed() { pushFunctionCatalogue("Functions"); }
  void trigButtonPressed() { pushFunctionCatalogue("TrigFunctions"); }
  void constantButtonPressed() { pushFunctionCatalogue("Constants"); }
  // Pushes the converter titled "Units"; from the main calculator it is reopened at the next launch.
  void unitsButtonPressed();

  // --- The view ---
  void loadView() override;
  void viewWillAppear(bool animated) override;
  UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyleLightContent; }
  CGRect statusBarFrame();

 protected:
  // The catalogue of that list, once the catalogue screen exists.
  void pushFunctionCatalogue(const std::string& listName);

 private:
  // Answers whether there was a navigation controller to push it on.
  bool pushScreen(const Ref<UIViewController>& screen);

  Ref<CalculatorButton> lastButtonPressed_;
  Ref<CalculatorButton> previousButtonPressed_;
  int32_t enteringIndex_ = 0;
  int32_t nClears_ = 0;
  bool insertedAnsAndOperatorCurrentKeypress_ = false;
  bool insertedAnsAndOperatorPreviousKeypress_ = false;
  Ref<QVLayoutOnFrameChangeView> layoutOnFrameChangeView_;
};
