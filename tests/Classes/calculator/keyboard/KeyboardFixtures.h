#pragma once
// What the keyboard tests stand on: an entry that records what it is asked to do, a screen over
// it, a container that holds a keyboard for an entering mode, and the device of each keyboard
// geometry.

#include <memory>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/Host/HostDevice.h"

// A real entry that also writes down each input operation ("insert sin( x", "delete", "move -1",
// "reset").
class RecordingEntry : public ExpressionWithTokenArray {
  NS_CLASS(RecordingEntry, ExpressionWithTokenArray)
 public:
  std::vector<std::string> log;
  void insertToken(const Ref<NSObject>& element) override;
  void insertTokenArray(const Ref<NSArray>& elements) override;
  bool qvDeleteBackward() override;
  bool moveCursor(NSInteger offset) override;
  void reset() override;
};

// A keyboard screen over a recording entry; its hooks write down that they ran.
class RecordingKeyboardScreen : public ViewControllerWithKeyboard {
  NS_CLASS(RecordingKeyboardScreen, ViewControllerWithKeyboard)
 public:
  Ref<RecordingEntry> entry;
  int32_t mode = 0;
  std::vector<std::string> hooks;
  Ref<RecordingKeyboardScreen> initWithEntering(int32_t entering);
  std::shared_ptr<QVInputProtocol> editingObject() override { return entry; }
  int32_t entering() const override { return mode; }
  void equalsButtonPressed() override { hooks.push_back("equals"); }
  void programButtonPressed() override { hooks.push_back("program"); }
  void clearAll() override { hooks.push_back("clearAll"); }
  void buttonPressedInDefineStateWithText(const std::optional<std::string>& text) override;
  // As the calculator does: an operator typed on an empty line first inserts the previous answer
  // (here the token "ans") and says so.
  bool answerBeforeOperators = false;
  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;
};

// The view that holds a keyboard in the tests, in place of the calculator view.
class TestKeyboardContainer : public UIView, public KeyboardContainerProtocol {
  NS_CLASS(TestKeyboardContainer, UIView)
 public:
  int32_t mode = 0;
  Weak<ViewControllerWithKeyboard> controller;
  int32_t entering() const override { return mode; }
  std::shared_ptr<KeyboardDelegate> keyboardController() const override { return controller.lock(); }
  Ref<ExpressionList> target() const override { return Model::m()->expressionListForEntering(mode); }
};

// Sets the device, orientation and model settings that give a keyboard geometry, for one scope.
class ScopedKeyboardGeometry {
 public:
  explicit ScopedKeyboardGeometry(int geometry);
  ~ScopedKeyboardGeometry();
  ScopedKeyboardGeometry(const ScopedKeyboardGeometry&) = delete;
  ScopedKeyboardGeometry& operator=(const ScopedKeyboardGeometry&) = delete;
  // The screen of the device, in points.
  CGSize screen() const;

 private:
  HostDeviceConfiguration previous_;
};

// A screen, its container and a keyboard with its keys made, for one entering mode.
struct KeyboardUnderTest {
  Ref<RecordingKeyboardScreen> screen;
  Ref<TestKeyboardContainer> container;
  Ref<KeyboardView> keyboard;
  explicit KeyboardUnderTest(int32_t mode, CGRect frame = CGRectMake(5, 356, 367, 300));
  // The key whose identifier is c; none when there is none.
  Ref<CalculatorButton> key(char16_t identifier) const;
  // The shown titles of the keys in the view, in layout order, blank positions as "_".
  std::vector<std::string> faces() const;
  // Presses the key as a touch-up would.
  void press(char16_t identifier) const;
};
