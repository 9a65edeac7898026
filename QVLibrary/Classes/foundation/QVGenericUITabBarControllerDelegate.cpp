/*
 * Follows tab changes and, when expansion is switched on, patches the look of the selection
 * indicator. The controller being left is remembered between the "should select" and "did select"
 * calls. The second call then removes the old strips and schedules a measurement, which searches
 * the tab bar's view tree for the indicator and adds new strips as needed.
 */
#include "QVLibrary/Classes/foundation/QVGenericUITabBarControllerDelegate.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(QVGenericUITabBarControllerDelegate);

namespace UITabBar_QVAdditions {

Ref<UIView> qvSelectionIndicatorDescendedFromView(const Ref<UIView>& view) {
  if (!view) return nullptr;
  if (view->className() == "UITabBarSelectionIndicatorView") return view;
  for (const auto& child : view->subviews()) {
    if (auto found = qvSelectionIndicatorDescendedFromView(child)) return found;
  }
  return nullptr;
}

Ref<UIView> qvSelectionIndicator(const Ref<UITabBar>& tabBar) { return qvSelectionIndicatorDescendedFromView(tabBar); }

}  // namespace UITabBar_QVAdditions

Ref<QVGenericUITabBarControllerDelegate> QVGenericUITabBarControllerDelegate::g() {
  static Ref<QVGenericUITabBarControllerDelegate> shared = alloc<QVGenericUITabBarControllerDelegate>();
  return shared;
}

bool QVGenericUITabBarControllerDelegate::tabBarControllerShouldSelectViewController(
    const Ref<UITabBarController>& tabs, const Ref<UIViewController>& c) {
  auto now = tabs ? tabs->selectedViewController() : nullptr;
  // Choosing the current tab again makes nothing disappear, so the field is left alone.
  if (c != now) disappearing_ = now;
  return true;
}

void QVGenericUITabBarControllerDelegate::tabBarControllerDidSelectViewController(const Ref<UITabBarController>& tabs,
                                                                                  const Ref<UIViewController>&) {
  // The change is over, and the reference is dropped so that the old controller is not kept alive
  // from here.
  disappearing_.reset();
  if (shouldExpand_) expandSelectionIndicatorAfterDelayWithTabBarController(tabs);
}

void QVGenericUITabBarControllerDelegate::expandSelectionIndicatorAfterDelayWithTabBarController(
    const Ref<UITabBarController>& tabs) {
  removeFixViews();
  // The pending timer holds weak references, so it extends neither object's life and does nothing
  // if one has gone.
  Weak<QVGenericUITabBarControllerDelegate> weakSelf = self<QVGenericUITabBarControllerDelegate>();
  Weak<UITabBarController> weakTabs = tabs;
  NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0, false, [weakSelf, weakTabs](const Ref<NSTimer>&) {
    auto me = weakSelf.lock();
    auto t = weakTabs.lock();
    if (me && t) me->expandSelectionIndicatorWithTabBarController(t);
  });
}

void QVGenericUITabBarControllerDelegate::removeFixViews() {
  if (left_) left_->removeFromSuperview();
  if (right_) right_->removeFromSuperview();
  left_.reset();
  right_.reset();
}

void QVGenericUITabBarControllerDelegate::expandSelectionIndicatorWithTabBarController(
    const Ref<UITabBarController>& tabs) {
  if (!tabs) return;
  Ref<UIView> bar = tabs->tabBar();
  auto indicator = UITabBar_QVAdditions::qvSelectionIndicatorDescendedFromView(bar);
  // Old strips go before siblings are measured: if the indicator sits directly in the bar, they
  // would be counted as siblings. They also go when no indicator was found.
  removeFixViews();
  if (!indicator) return;
  auto holder = indicator->superview();
  if (!holder) return;
  CGRect inBar = holder->convertRectToView(indicator->bounds(), bar);
  CGFloat leftEdge = CGRectGetMinX(inBar), rightEdge = CGRectGetMaxX(inBar);
  CGFloat w = indicator->bounds().size.width;
  CGFloat leftOverflow = 0, rightOverflow = 0;
  // Sibling frames are in the holder's coordinates and are compared with 0 and the indicator's
  // width, with one extra point added. A sibling from -4 to 83 beside an indicator 80 wide gives 5
  // on the left and 4 on the right.
  for (const auto& other : holder->subviews()) {
    if (other == indicator) continue;
    CGRect f = other->frame();
    if (CGRectGetMinX(f) < 0) leftOverflow = std::max(leftOverflow, 1 - CGRectGetMinX(f));
    if (CGRectGetMaxX(f) > w) rightOverflow = std::max(rightOverflow, CGRectGetMaxX(f) + 1 - w);
  }
  // An indicator that stops within a few points of the bar's edge is carried to the edge.
  constexpr CGFloat kNearEdge = 5;
  CGFloat W = bar->bounds().size.width, H = bar->bounds().size.height;
  // The larger of the two needs wins. In a bar 320 wide, an indicator from 3 to 317 needs at least
  // 3 points on each side; an edge exactly 5 points away is not extended.
  if (leftEdge > 0 && leftEdge < kNearEdge) leftOverflow = std::max(leftOverflow, leftEdge);
  if (rightEdge + kNearEdge > W && rightEdge < W) rightOverflow = std::max(rightOverflow, W - rightEdge);
  // Climbs to the ancestor that is a direct subview of the bar, because a strip can only be
  // inserted below one of its own siblings.
  Ref<UIView> tab = indicator;
  while (tab && tab->superview() != bar) tab = tab->superview();
  if (!tab) return;
  auto strip = [&](CGRect frame) {
    auto v = alloc<UIView>()->initWithFrame(frame);
    v->setBackgroundColor(UIColor::blackColor());
    bar->insertSubviewBelowSubview(v, tab);
    return v;
  };
  // The left strip ends where the indicator begins, and the right one starts where it ends. An
  // overflow of zero leaves that side's field empty.
  if (leftOverflow != 0) left_ = strip(CGRectMake(leftEdge - leftOverflow, 0, leftOverflow, H));
  if (rightOverflow != 0) right_ = strip(CGRectMake(rightEdge, 0, rightOverflow, H));
}
