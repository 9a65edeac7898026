#pragma once
// What the calculator screen's tests stand on: a fresh model, the fixed-width measurer, a window,
// and screens of any entering mode whose keys can be pressed.

#include <string>

#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/screen/CalculatorView.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

class CalculatorScreenTest : public model_test::ModelTest {
 protected:
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;

  void SetUp() override {
    ModelTest::SetUp();
    UIApplication::sharedApplication()->resetForTesting();
    window = alloc<UIWindow>()->init();
  }
  void TearDown() override {
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
    UIApplication::sharedApplication()->resetForTesting();
    ModelTest::TearDown();
  }

  // A screen of the mode with its view loaded and its keys made, in a navigation controller on the
  // window.
  Ref<CalculatorViewController> showScreen(int32_t mode = 0, int32_t index = 0,
                                           const std::shared_ptr<QVInputProtocol>& entry = nullptr) {
    auto screen = alloc<CalculatorViewController>()->initForEntering(mode);
    screen->setEnteringIndex(index);
    if (entry) screen->setDisplayModel(entry);
    navigation = alloc<UINavigationController>()->initWithRootViewController(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutPass();
    makeKeys(screen);
    return screen;
  }
  static void makeKeys(const Ref<CalculatorViewController>& screen) {
    screen->calculatorView()->keyboardView()->createButtons();
    screen->calculatorView()->keyboardView()->layoutButtons();
  }
  static Ref<CalculatorButton> key(const Ref<CalculatorViewController>& screen, char16_t identifier) {
    for (const auto& k : screen->calculatorView()->keyboardView()->buttonArray())
      if (k->buttonIdentifier() == identifier) return k;
    return nullptr;
  }
  // Presses the key as a touch-up would; answers whether there was one.
  static bool press(const Ref<CalculatorViewController>& screen, char16_t identifier) {
    auto k = key(screen, identifier);
    if (k) k->pressed();
    return k != nullptr;
  }
  static void pressAll(const Ref<CalculatorViewController>& screen, const std::u16string& identifiers) {
    for (char16_t c : identifiers) press(screen, c);
  }
  static std::string entryText(const Ref<CalculatorViewController>& screen) {
    return screen->displayModel()->toInputDisplayString();
  }
  static std::shared_ptr<ExpressionWithTokenArray> entry(const std::string& words) {
    return alloc<ExpressionWithTokenArray>()->initWithString(words);
  }

  Ref<UINavigationController> navigation;
};
