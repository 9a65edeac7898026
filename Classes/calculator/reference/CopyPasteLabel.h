#pragma once
// Static text that offers Copy on a double tap: the shared edit menu appears beside the tap, and
// Copy puts the label's text on the general pasteboard as plain text. A single tap while the menu
// shows hides it.

#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIResponderStandardEditActions.h"

class CopyPasteLabel : public UILabel, public UIResponderStandardEditActions {
  NS_CLASS(CopyPasteLabel, UILabel)
 public:
  // The label, taking touches.
  Ref<CopyPasteLabel> initWithFrame(CGRect frame);

  bool canBecomeFirstResponder() const override { return true; }
  // Copy alone.
  bool canPerformActionWithSender(const SEL& action, const Ref<NSObject>& sender) override;
  using UILabel::copy;
  void copy(const Ref<NSObject>& sender) override;

  // The square whose corner is the origin moved by the inset on both axes, 64 − inset − 1 points on a side.
  static CGRect rectFromOriginInset(CGPoint origin, NSInteger inset);
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
};
