/*
 * Builds the edit menu afresh each time it is shown, from the standard actions the first responder
 * accepts at that moment, and drops the view when it is hidden. The target rectangle and view must
 * be set before showing, since the window and the position come from them. A tapped button leads
 * to performAction, which hides the menu and then runs the action on the first responder. A touch
 * outside the menu, reported through windowTouchBeganAtPoint, only hides it.
 */
#include "Platform/UIKit/UIMenuController.h"

#include <algorithm>
#include <cmath>

#include "Platform/QuartzCore/CALayer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIResponder.h"
#include "Platform/UIKit/UIResponderStandardEditActions.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
constexpr CGFloat kMenuHeight = 36;
constexpr CGFloat kItemPadding = 12;
constexpr CGFloat kGapToTarget = 6;
constexpr CGFloat kScreenMargin = 4;
}  // namespace

Ref<UIMenuController> UIMenuController::sharedMenuController() {
  static Ref<UIMenuController> shared = alloc<UIMenuController>();
  return shared;
}

const std::vector<std::pair<SEL, std::string>>& UIMenuController::standardActions() {
  static const std::vector<std::pair<SEL, std::string>> actions = {
      {"cut:", "Cut"},
      {"copy:", "Copy"},
      {"paste:", "Paste"},
      {"select:", "Select"},
      {"selectAll:", "Select All"},
      {"delete:", "Delete"},
  };
  return actions;
}

void UIMenuController::setTargetRectInView(CGRect rect, const Ref<UIView>& view) {
  targetRect_ = rect;
  // Held weakly, so the menu does not keep the view alive; if the view is gone by the time of
  // showing, nothing appears.
  targetView_ = view;
}

// The superview is checked too, because the menu's view can leave the window without going through
// this class.
bool UIMenuController::isMenuVisible() const { return menuView_ && menuView_->superview(); }

CGRect UIMenuController::menuFrame() const { return isMenuVisible() ? menuView_->frame() : CGRectZero; }

std::vector<std::string> UIMenuController::visibleItemTitles() const {
  std::vector<std::string> titles;
  if (!isMenuVisible()) return titles;
  for (const auto& v : menuView_->subviews()) {
    // The separators are plain views, so the cast leaves just the action buttons, in menu order.
    if (auto button = cast<UIButton>(v)) titles.push_back(button->currentTitle());
  }
  return titles;
}

void UIMenuController::setMenuVisibleAnimated(bool visible, bool) {
  // Any old menu goes first, so showing twice does not stack two bars, and a showing that fails
  // leaves none behind.
  if (menuView_) menuView_->removeFromSuperview();
  menuView_ = nullptr;
  if (!visible) return;
  auto target = targetView_.lock();
  auto window = target ? target->window() : nullptr;
  auto responder = UIResponder::currentFirstResponder();
  auto* actions = dynamic_cast<UIResponderStandardEditActions*>(responder.get());
  if (!window || !actions) return;

  auto menu = alloc<UIView>()->initWithFrame(CGRectZero);
  menu->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.13, 0.95));
  menu->layer()->setCornerRadius(8);
  menu->setClipsToBounds(true);
  CGFloat x = 0;
  auto font = UIFont::systemFontOfSize(14);
  // The controller owns the menu, the menu its buttons and the buttons these closures; a strong
  // reference here would close a cycle.
  Weak<UIMenuController> weakSelf = self<UIMenuController>();
  for (const auto& [selector, title] : standardActions()) {
    if (!actions->canPerformActionWithSender(selector, self<NSObject>())) continue;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitleForState(title, UIControlStateNormal);
    button->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
    button->setTitleColorForState(UIColor::lightGrayColor(), UIControlStateHighlighted);
    button->titleLabel()->setFont(font);
    // A title 30.2 wide gives 31 + 24 = 55. Rounding up keeps the title from being cut by a
    // fraction of a point.
    const CGFloat width = std::ceil(button->titleLabel()->sizeThatFits(CGSizeMake(0, 0)).width) + 2 * kItemPadding;
    if (x > 0) {
      auto separator = alloc<UIView>()->initWithFrame(CGRectMake(x, 0, 1, kMenuHeight));
      separator->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.4, 1));
      menu->addSubview(separator);
      x += 1;
    }
    button->setFrame(CGRectMake(x, 0, width, kMenuHeight));
    // A structured binding cannot be captured by a lambda before C++20, hence the named copy.
    const SEL action = selector;
    button->addTargetActionForControlEvents(
        nullptr,
        [weakSelf, action](const Ref<UIControl>&, UIEvent*) {
          if (auto menuController = weakSelf.lock()) menuController->performAction(action);
        },
        UIControlEventTouchUpInside);
    menu->addSubview(button);
    x += width;
  }
  if (x == 0) return;  // nothing to offer

  // Above the target where it fits, else below it; always inside the window.
  const CGRect pointedAt = target->convertRectToView(targetRect_, window);
  const CGRect bounds = window->bounds();
  CGFloat left = CGRectGetMidX(pointedAt) - x / 2;
  // In a window 320 wide, a menu of 111 centred on x = 20 would start at -35.5 and is moved to 4.
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires; a menu too wide for the window starts at the margin.
  left = std::clamp(left, kScreenMargin, std::max(kScreenMargin, CGRectGetMaxX(bounds) - kScreenMargin - x));
  CGFloat top = CGRectGetMinY(pointedAt) - kGapToTarget - kMenuHeight;
  // A target starting at y = 40 would put the menu at 40 - 6 - 36 = -2, so it goes below the
  // target instead.
  if (top < CGRectGetMinY(bounds) + UIApplication::statusBarHeightPoints) top = CGRectGetMaxY(pointedAt) + kGapToTarget;
  // Where neither side has room the menu stays in the window and may cover the target.
  top = std::clamp(top, CGRectGetMinY(bounds), std::max(CGRectGetMinY(bounds), CGRectGetMaxY(bounds) - kMenuHeight));
  menu->setFrame(CGRectMake(left, top, x, kMenuHeight));
  window->addSubview(menu);
  menuView_ = menu;
}

void UIMenuController::performAction(const SEL& action) {
  auto keep = self<UIMenuController>();
  auto responder = UIResponder::currentFirstResponder();
  setMenuVisibleAnimated(false, true);
  if (auto* actions = dynamic_cast<UIResponderStandardEditActions*>(responder.get())) {
    // Asked again because what the responder can do may have changed since the menu was built.
    if (actions->canPerformActionWithSender(action, keep)) actions->performEditActionWithSender(action, keep);
  }
}

void UIMenuController::windowTouchBeganAtPoint(const Ref<UIView>& window, CGPoint point) {
  if (!isMenuVisible() || menuView_->window() != window) return;
  // The menu is a direct subview of the window, so its frame and the point share the same
  // coordinates.
  if (CGRectContainsPoint(menuView_->frame(), point)) return;
  setMenuVisibleAnimated(false, true);
}
