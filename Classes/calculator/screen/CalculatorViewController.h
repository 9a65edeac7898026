#pragma once
// The calculator screen: the main calculator of the first tab (entering mode 0), whose "=" adds the
// entry to the history, and, reused, the screen on which one entry of an equation list, a constant
// or an inequality is typed (modes 1 to 8), whose "=" stores it and goes back. On top of the key
// dispatch it puts the previous answer in front of an operator typed on an empty line, takes the
// programmable keys' definitions, edits a constant's name in its title, and answers taps on the
// history's rows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Platform/Foundation/NSNotification.h"
#include "Platform/UIKit/UITextField.h"

class CalculatorTableViewManager;
class CalculatorView;
class ExpressionList;
class HXNavigationBarTitleTextField;

class CalculatorViewController : public ViewControllerWithKeyboard, public UITextFieldDelegate {
  NS_CLASS(CalculatorViewController, ViewControllerWithKeyboard)
 public:
  static constexpr const char* kDebugEntry = "314/0";

  // The main calculator.
  Ref<CalculatorViewController> init() { return initForEntering(0); }
  Ref<UIViewController> initByName() override { return init(); }
  // A screen of the mode with a new empty entry; an entering screen keeps the list it enters into.
  Ref<CalculatorViewController> initForEntering(int32_t mode);

  // --- The entry and its list ---
  std::shared_ptr<QVInputProtocol> displayModel() const { return displayModel_; }
  void setDisplayModel(const std::shared_ptr<QVInputProtocol>& model) { displayModel_ = model; }
  std::shared_ptr<QVInputProtocol> editingObject() override { return displayModel_; }
  int32_t entering() const override { return entering_; }
  // The list the entry belongs to, found once when the screen was made (modes 1 to 5, 7 and 8):
  // a change of graph type meanwhile cannot send the entry into another list.
  Ref<ExpressionList> target() const { return target_; }
  std::vector<std::string> availableVariables() override;
  Ref<CalculatorTableViewManager> displayTableViewManager() const;
  // YES only for the main calculator here; the matrix calculator hides it too.
  virtual bool shouldHideNavigationBar() const { return entering_ == 0; }
  Ref<CalculatorView> calculatorView() const { return calculatorView_; }
  Ref<HXNavigationBarTitleTextField> titleTextField() const { return titleTextField_; }

  // --- Input ---
  // The previous answer in front of an operator typed on an empty line (or of a second minus);
  // answers whether the input was used up.
  bool buttonPressANSSpecialHandlingWithText(const std::optional<std::string>& text);
  // The last result of the history, in front of everything typed (main calculator only).
  void insertANS();
  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;
  void buttonPressed(const Ref<CalculatorButton>& key) override;
  void inequalityButtonPressedWithText(const std::string& text) override;
  void equalsButtonPressed() override;
  void clearAll() override;
  // "Clear+Save": the entry emptied and stored; a constant loses its name too.
  void removeButtonPressed();
  void programButtonPressed() override;
  void buttonPressedInDefineStateWithText(const std::optional<std::string>& text) override;
  void exitDefineState() override;
  // A tap on a half of a history row of this screen: the row's input or its value is typed.
  virtual void displayTableViewButtonPressed(const Ref<NSNotification>& notification);
  // A named value (the converter's result) typed at the cursor.
  void namedExpressionSelected(const Ref<NSObject>& element);
  void updateDisplay() override;

  // --- The constant's title field (mode 5) ---
  void createTitleTextField();
  void readTextFieldTextFromModel();
  void writeTextFieldTextToModel();
  void updateTitleTextFieldSizeWithDWidth(CGFloat dw);
  void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
  void textFieldDidEndEditing(const Ref<UITextField>& field) override;
  bool textFieldShouldReturn(const Ref<UITextField>& field) override;
  // "=", "(" and ")" are refused anywhere in a change, however long.
  bool textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>& field, NSRange range,
                                                               const std::string& text) override;

  // --- The view ---
  CGRect calculatorViewFrame();
  // The view of this screen's class; a subclass may make another.
  virtual Ref<CalculatorView> initializedCalculatorView();
  void createCalculatorView();
  void layoutViews();
  void updateNavigationBar(bool animated);
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  // Leaving in the middle of a key definition ends it, so that no panel stays behind.
  void viewWillDisappear(bool animated) override;
  void viewWillLayoutSubviews() override;
  void viewDidLayoutSubviews() override;
  void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override;

 private:
  // Pops the screen from its navigation stack, animated.
  void goBack();
  std::shared_ptr<QVInputProtocol> displayModel_;
  int32_t entering_ = 0;
  Ref<ExpressionList> target_;
  Ref<HXNavigationBarTitleTextField> titleTextField_;
  Ref<CalculatorView> calculatorView_;
};
