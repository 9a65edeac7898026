#pragma once
// The cells of the dataset grid: each shows one cell of the dataset in an interactive label, with
// the cursor while it has the focus. A selected cell makes its label first responder, retrying
// every 0.1 s while it cannot (but no longer than it stays selected, in a window and unused, and at
// most 50 times). Header cells (row 0) take the system keyboard and show the column's letters
// while they are empty; data cells only change the style.

#include <string>

#include "Classes/calculator/screen/HXInteractiveLabelDelegate.h"
#include "Platform/UIKit/UICollectionViewCell.h"

class HXInteractiveLabel;
class HXKeyboardLabel;
class HXStatDatasetAndFriends;
class HXStatKeyboardInputHandler;
class NSIndexPath;
class NSTimer;
class QVStyleSheet;

class HXStatCell : public UICollectionViewCell, public HXInteractiveLabelDelegate {
  NS_CLASS(HXStatCell, UICollectionViewCell)
 public:
  static constexpr double kFirstResponderRetryInterval = 0.1;
  static constexpr int kMostFirstResponderTries = 50;

  ~HXStatCell() override;

  // The grid position of the attributes last applied.
  Ref<NSIndexPath> indexPath() const { return indexPath_; }
  Ref<HXInteractiveLabel> contentTextField() const { return contentTextField_; }
  Ref<HXStatDatasetAndFriends> datasetAndFriends() const { return datasetAndFriends_; }
  void setDatasetAndFriends(const Ref<HXStatDatasetAndFriends>& entry) { datasetAndFriends_ = entry; }
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler() const { return keyboardInputHandler_; }
  void setKeyboardInputHandler(const Ref<HXStatKeyboardInputHandler>& handler) { keyboardInputHandler_ = handler; }
  Ref<NSTimer> firstResponderStatusTimer() const { return firstResponderStatusTimer_; }

  virtual Ref<HXInteractiveLabel> createContentLabel();
  virtual Ref<QVStyleSheet> stylesheet() const;

  void layoutSubviews() override;
  void applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) override;
  void prepareForReuse() override;
  void didMoveToWindow() override;

  // --- Becoming first responder ---
  // An unchanged value does nothing; a cell that becomes selected takes first responder or retries.
  void setSelected(bool selected) override;
  // Selected: the label takes first responder and the cursor goes to the focus. Not selected: the
  // label resigns. Answers whether the label is where it should be.
  bool updateFirstResponderStatus();
  void startFirstResponderTimer();
  void stopFirstResponderTimer();
  void firstResponderTimerFired(const Ref<NSTimer>& timer);
  void updateFocusRangeFromDataset();

  // --- Touches and typing, from the label ---
  // The focus comes here, to the cursor position nearest the character position of the display text.
  void handleTouchAtCursorPositionWithDisplayString(double position);
  void wasTappedAtCursorPositionWithinDisplayString(double position) override;
  void wasLongPressedAtCursorPositionWithinDisplayString(double position) override;
  void interactiveLabelDidUpdate() override {}
  void qvInsertText(const std::string& text) override;
  void qvDeleteBackward() override;
  bool qvHasText() override;

  std::string description() const override;

 protected:
  void setUp() override;

 private:
  Ref<NSIndexPath> indexPath_;
  Ref<HXInteractiveLabel> contentTextField_;
  Ref<HXStatDatasetAndFriends> datasetAndFriends_;
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler_;
  Ref<NSTimer> firstResponderStatusTimer_;
  int firstResponderTries_ = 0;
};

class HXStatHeaderCell : public HXStatCell {
  NS_CLASS(HXStatHeaderCell, HXStatCell)
 public:
  // A label that takes the system keyboard.
  Ref<HXInteractiveLabel> createContentLabel() override;
  // Also shows the column's letters as the label's placeholder.
  void applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) override;
  // The label, when it is a keyboard label (otherwise reported, and none).
  Ref<HXKeyboardLabel> contentKeyboardLabel() const;
};

class HXStatContentCell : public HXStatCell {
  NS_CLASS(HXStatContentCell, HXStatCell)
 public:
  Ref<QVStyleSheet> stylesheet() const override;
};
