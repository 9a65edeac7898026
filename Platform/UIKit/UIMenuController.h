#pragma once
// The shared edit menu: a dark bar of action titles ("Cut", "Copy", "Paste", ...) shown beside a
// target rectangle. It offers the actions that the first responder (a UIResponderStandardEditActions)
// can perform at the moment it is shown; tapping a title runs that action on the first responder
// and hides the menu. A touch anywhere else in the window hides it too.

#include <string>
#include <vector>

#include "Platform/UIKit/UIView.h"

class UIMenuController : public NSObject {
  NS_CLASS(UIMenuController, NSObject)
 public:
  static Ref<UIMenuController> sharedMenuController();

  // The rectangle the menu points at, in the view's coordinates; the menu shows in that view's window.
  void setTargetRectInView(CGRect rect, const Ref<UIView>& view);
  bool isMenuVisible() const;
  // Showing needs a target view in a window and at least one action the first responder offers;
  // otherwise the menu stays hidden.
  void setMenuVisible(bool visible) { setMenuVisibleAnimated(visible, false); }
  void setMenuVisibleAnimated(bool visible, bool animated);
  // The menu's frame in its window's coordinates; CGRectZero while hidden.
  CGRect menuFrame() const;
  // The titles shown, in order; empty while hidden.
  std::vector<std::string> visibleItemTitles() const;

  // The window's part: a touch beginning at the point (window coordinates) outside the menu hides it.
  void windowTouchBeganAtPoint(const Ref<UIView>& window, CGPoint point);

  // The actions the menu may offer, in its order: {selector, title}.
  static const std::vector<std::pair<SEL, std::string>>& standardActions();

 private:
  void performAction(const SEL& action);
  CGRect targetRect_ = CGRectZero;
  Weak<UIView> targetView_;
  Ref<UIView> menuView_;
};
