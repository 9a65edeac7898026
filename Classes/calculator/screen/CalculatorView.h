#pragma once
// The calculator screen's view. From top to bottom: the history of earlier calculations (the main
// calculator only), the entry line with its cursor, and the keyboard; while a programmable key is
// being defined, an instructions panel lies over the top. Every frame follows from the keyboard
// geometry. It rebuilds its keyboard when the font setting changes, hands typing and touches of
// the entry line to the screen, and is the keyboard's container: it answers the entering mode, the
// screen and the list the entry belongs to.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Classes/calculator/screen/HXInteractiveLabelDelegate.h"
#include "Platform/Foundation/NSNotification.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIView.h"

class CalculatorTableViewManager;
class CalculatorViewController;
class HXInteractiveLabelContainerScrollView;
class HXKeyDefinitionInstructionsView;
class KeyboardView;
class QVInputProtocol;
class UILabel;
class UITableView;
class ViewControllerWithKeyboard;

class CalculatorView : public UIView,
                       public KeyboardContainerProtocol,
                       public HXInteractiveLabelDelegate,
                       public UIScrollViewContentSizeObserver {
  NS_CLASS(CalculatorView, UIView)
 public:
  // The distance between the entry line and the keyboard.
  static constexpr CGFloat kKeyboardUpperMargin = 4;

  ~CalculatorView() override;
  // No autoresizing of its subviews; black; it reloads when the font setting changes.
  Ref<CalculatorView> initWithFrame(CGRect frame);
  // Passed on only when it changes.
  void setFrame(CGRect frame) override;

  // --- Parts ---
  // An HXInteractiveLabel (one line) or a CalculatorTextView (several lines).
  Ref<UIView> currentEntryLabel() const { return currentEntryLabel_; }
  Ref<UILabel> backingLabel() const { return backingLabel_; }
  Ref<UITableView> displayTableView() const { return displayTableView_; }
  void setDisplayTableView(const Ref<UITableView>& table) { displayTableView_ = table; }
  Ref<KeyboardView> keyboardView() const { return keyboardView_; }
  Ref<CalculatorTableViewManager> displayTableViewManager() const { return displayTableViewManager_; }
  void setDisplayTableViewManager(const Ref<CalculatorTableViewManager>& manager) {
    displayTableViewManager_ = manager;
  }
  Ref<HXKeyDefinitionInstructionsView> instructionsView() const { return instructionsView_; }
  Ref<HXInteractiveLabelContainerScrollView> currentEntryLabelScrollView() const {
    return currentEntryLabelScrollView_;
  }

  // --- The screen and what it edits ---
  int32_t entering() const override { return entering_; }
  void setEntering(int32_t mode) { entering_ = mode; }
  Ref<ViewControllerWithKeyboard> controller() const { return controller_.lock(); }
  void setController(const Ref<ViewControllerWithKeyboard>& controller) { controller_ = controller; }
  Ref<CalculatorViewController> calculatorController() const;
  std::shared_ptr<KeyboardDelegate> keyboardController() const override;
  // The screen's list (kept by it), else the model's list of the mode.
  Ref<ExpressionList> target() const override;
  std::shared_ptr<QVInputProtocol> displayModel() const;
  int32_t enteringIndex() const;
  bool displayIsTableView() const { return entering_ == 0 || entering_ == 10; }
  bool currentEntryLabelIsMultiline() const { return entering_ >= 1 && entering_ <= 8; }

  // --- Sizes ---
  int keyboardGeometry() const;
  CGFloat keyboardHeight() const;
  CGFloat bottomMargin() const;
  CGFloat currentEntryMargin() const { return entering_ == 0 ? 10 : 15; }
  CGFloat currentEntryHeight() const;
  CGFloat currentEntryLabelFontSize() const;
  static CGFloat currentEntryHeightForGeometry(int geometry, bool tableDisplay);
  static CGFloat currentEntryLabelFontSizeForGeometry(int geometry, bool tableDisplay);

  // --- Frames, in the view's coordinates; no height or y below 0 ---
  CGFloat bottomOfDisplayFrameForExpressions() const;
  CGRect displayTableFrame() const;
  CGRect backingLabelFrame() const;
  CGRect currentEntryLabelFrame() const;
  virtual CGRect keyboardViewFrame() const;
  CGRect instructionsViewFrame() const;

  // --- Building and updating ---
  // A new keyboard; the backing strip, the entry line and the history once per view.
  virtual void createSubviews();
  void createKeyboard();
  void createBackingLabel();
  void createCurrentEntryLabel();
  void createDisplayTableViewManager();
  // The entry line, the key titles and the history rows.
  void updateDisplay();
  // The entry line with its prefix ("y1(x)=") or suffix ("= " and the level-curve heights).
  void updateCurrentEntryLabel();
  void reloadKeyboard();
  // The font setting changed or the screen will appear: the row height and a new keyboard.
  void qvReloadData();
  void fontSizeDidChange(const Ref<NSNotification>&) { qvReloadData(); }
  // The instructions panel of a key definition, replacing any panel shown; the keys that can take
  // the definition are highlighted.
  void startKeyDefineWithString(const std::optional<std::string>& text);
  void endKeyDefine();

  void layoutSubviews() override;
  void layoutTableView();
  void layoutCurrentEntryLabel();

  // --- The entry line ---
  void qvInsertText(const std::string& text) override;
  void qvDeleteBackward() override;
  bool qvHasText() override;
  void wasTappedAtCursorPositionWithinDisplayString(double position) override;
  void wasLongPressedAtCursorPositionWithinDisplayString(double position) override;
  void interactiveLabelDidUpdate() override { layoutCurrentEntryLabel(); }
  // The cursor goes to the touched position; a key in the middle of its titles starts again.
  void handleTouchAtCursorIndex(double position);
  // A several-line entry is centred vertically while it is shorter than its view.
  void scrollViewContentSizeDidChange(const Ref<UIScrollView>& scrollView, CGSize size) override;

 private:
  Ref<UIView> currentEntryLabel_;
  Ref<UILabel> backingLabel_;
  int32_t entering_ = 0;
  Ref<UITableView> displayTableView_;
  Weak<ViewControllerWithKeyboard> controller_;
  Ref<KeyboardView> keyboardView_;
  Ref<CalculatorTableViewManager> displayTableViewManager_;
  Ref<HXKeyDefinitionInstructionsView> instructionsView_;
  Ref<HXInteractiveLabelContainerScrollView> currentEntryLabelScrollView_;
};
