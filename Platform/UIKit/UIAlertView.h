#pragma once
// A message over the whole window: a title, a message and buttons ("OK" and others). A tap on a
// button dismisses it and tells the delegate which. The alerts on screen are listed, oldest first,
// so that tests can read and answer them.

#include <string>
#include <vector>

#include "Platform/UIKit/UIView.h"

class UIAlertView;
class UIButton;
class UILabel;

class UIAlertViewDelegate {
 public:
  virtual ~UIAlertViewDelegate() = default;
  virtual void alertViewClickedButtonAtIndex(const Ref<UIAlertView>&, NSInteger) {}
  virtual void alertViewWillDismissWithButtonIndex(const Ref<UIAlertView>&, NSInteger) {}
  virtual void alertViewDidDismissWithButtonIndex(const Ref<UIAlertView>&, NSInteger) {}
};

class UIAlertView : public UIView {
  NS_CLASS(UIAlertView, UIView)
 public:
  static constexpr CGFloat width = 270;

  // The cancel button, when given, is button 0; the others follow in order.
  Ref<UIAlertView> initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
      const std::string& title, const std::string& message, const Weak<UIAlertViewDelegate>& delegate,
      const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles);

  std::string title() const { return title_; }
  void setTitle(const std::string& title);
  std::string message() const { return message_; }
  void setMessage(const std::string& message);
  Weak<UIAlertViewDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UIAlertViewDelegate>& delegate) { delegate_ = delegate; }
  NSInteger addButtonWithTitle(const std::string& title);
  std::string buttonTitleAtIndex(NSInteger index) const;
  NSInteger numberOfButtons() const { return static_cast<NSInteger>(buttons_.size()); }
  NSInteger cancelButtonIndex() const { return cancelIndex_; }
  NSInteger firstOtherButtonIndex() const;
  bool isVisible() const { return visible_; }

  // Puts the alert over the key window (and keeps it alive while it shows).
  void show();
  void dismissWithClickedButtonIndexAnimated(NSInteger index, bool animated);
  // What a tap on a button does: the delegate hears of the click, then of the dismissal.
  void clickButtonAtIndex(NSInteger index);

  static std::vector<Ref<UIAlertView>> visibleAlerts();
  // The button views, for tests that tap them.
  const std::vector<Ref<UIButton>>& buttonViews() const { return buttonViews_; }

  void layoutSubviews() override;
  void drawRect(CGRect rect) override;
  // The box holding the texts and buttons, in the alert's coordinates.
  CGRect boxFrame() const;

 protected:
  void setUp() override;

 private:
  void rebuild();
  CGFloat textHeight() const;
  std::string title_, message_;
  Weak<UIAlertViewDelegate> delegate_;
  std::vector<std::string> buttons_;
  NSInteger cancelIndex_ = -1;
  bool visible_ = false;
  Ref<UILabel> titleLabel_, messageLabel_;
  std::vector<Ref<UIButton>> buttonViews_;
};
