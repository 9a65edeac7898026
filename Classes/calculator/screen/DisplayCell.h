#pragma once
// The rows of the calculator's display tables: black cells; a tip row; and rows whose left and
// right quarters act as buttons, posting "kCalculatorKeyboardButtonPressedNotification" with the
// row and the side, the table's manager as its object.

#include "Platform/UIKit/UIGestureRecognizer.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class UILabel;
class UITapGestureRecognizer;
class UILongPressGestureRecognizer;

inline constexpr const char* kCalculatorKeyboardButtonPressedNotification =
    "kCalculatorKeyboardButtonPressedNotification";

class DisplayCell : public QVTableViewCell {
  NS_CLASS(DisplayCell, QVTableViewCell)
 public:
  Ref<DisplayCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);
};

class DisplayTipCell : public DisplayCell {
  NS_CLASS(DisplayTipCell, DisplayCell)
 public:
  static constexpr const char* kTipText = "TIP:  Settings are available on the \"More\" tab.";

  Ref<DisplayTipCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);
  Ref<UILabel> tipLabel() const { return tipLabel_; }
  void layoutSubviews() override;

 private:
  Ref<UILabel> tipLabel_;
};

class DisplayCellWithButtons : public DisplayCell, public UIGestureRecognizerDelegate {
  NS_CLASS(DisplayCellWithButtons, DisplayCell)
 public:
  // The quarter of the width that each side's button takes.
  static constexpr CGFloat kButtonFraction = 0.25;

  Ref<DisplayCellWithButtons> initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                           const std::string& reuseIdentifier);
  CGFloat rightButtonWidthMultiplier() const { return rightButtonWidthMultiplier_; }
  void setRightButtonWidthMultiplier(CGFloat m) { rightButtonWidthMultiplier_ = m; }
  Ref<UITapGestureRecognizer> sideTapRecognizer() const { return sideTapRecognizer_; }
  Ref<UILongPressGestureRecognizer> longPressRecognizer() const { return longPressRecognizer_; }

  void tapped(const Ref<UIGestureRecognizer>& recognizer);
  // Left quarter, right quarter (scaled by the multiplier), or nothing in between.
  virtual void wasTappedAtPoint(CGPoint point);
  void leftSideTapped() { postNotificationWithLeft(true); }
  void rightSideTapped() { postNotificationWithLeft(false); }
  // "left" and "row" (the cell's row in its table); the table's delegate as the object.
  void postNotificationWithLeft(bool left);

  bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) override { return true; }
  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>&) override {
    return true;
  }
  // Together only with the side taps.
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
      const Ref<UIGestureRecognizer>&, const Ref<UIGestureRecognizer>& other) override;

 private:
  CGFloat rightButtonWidthMultiplier_ = 1;
  Ref<UITapGestureRecognizer> sideTapRecognizer_;
  Ref<UILongPressGestureRecognizer> longPressRecognizer_;
};
