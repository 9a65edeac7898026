/*
 * Keeps a stack of screens and swaps the top one's view in beneath a navigation bar. Each push,
 * pop or replacement edits the stack first and then calls transition, which exchanges the views,
 * sends appearance callbacks and tells the delegate. The bar's items are copied from the stack at
 * the end of that path. Loading the view creates the bar if need be, so layout code that runs
 * after loading can use it directly. While the controller itself appears or disappears, its own
 * view callbacks forward to the top screen instead.
 */
#include "Platform/UIKit/UINavigationController.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIView.h"

NS_REGISTER_CLASS(UINavigationController);

Ref<UINavigationController> UINavigationController::init() {
  if (!super::init()) return nullptr;
  return self<UINavigationController>();
}

Ref<UINavigationController> UINavigationController::initWithRootViewController(const Ref<UIViewController>& root) {
  if (!init()) return nullptr;
  // The view isn't loaded yet, so this only sets up the stack and the parent links; loadView later
  // puts the root's view in place.
  if (root) setViewControllersAnimated({root}, false);
  return self<UINavigationController>();
}

// Built on first use, so callers can style the bar before the view loads. It has no items until
// loadView or the next stack change fills them in.
Ref<UINavigationBar> UINavigationController::navigationBar() {
  if (!bar_) {
    bar_ = alloc<UINavigationBar>()->initWithFrame(
        CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, UINavigationBar::height));
    // The controller owns the bar and the bar owns this action, so a strong reference here would
    // keep all of them alive in a cycle.
    Weak<UINavigationController> weak = self<UINavigationController>();
    bar_->setBackAction([weak] {
      if (auto nav = weak.lock()) nav->popViewControllerAnimated(true);
    });
  }
  return bar_;
}

void UINavigationController::loadView() {
  auto v = alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds());
  v->setBackgroundColor(nullptr);
  setView(v);
  v->addSubview(navigationBar());
  if (auto top = topViewController()) {
    layoutChild(top);
    // Below the bar, so that content reaching under it doesn't cover it.
    v->insertSubviewBelowSubview(top->view(), bar_);
  }
  updateBar();
}

Ref<UIViewController> UINavigationController::visibleViewController() const {
  auto top = topViewController();
  if (top && top->presentedViewController()) return top->presentedViewController();
  return top;
}

// Each edge the child doesn't extend under is cut back to the bar there. With a 320 by 480 view,
// the navigation bar's bottom at 64 and no tab bar, a child extending under neither edge gets (0,
// 64, 320, 416), and one extending under both gets the whole view.
CGRect UINavigationController::frameForChild(const Ref<UIViewController>& child) {
  CGRect b = view()->bounds();
  CGFloat top = 0, bottom = b.size.height;
  CGFloat barBottom = navigationBarHidden_ ? 0 : CGRectGetMaxY(bar_->frame());
  if (!(child->edgesForExtendedLayout() & UIRectEdgeTop)) top = barBottom;
  auto tabs = tabBarController();
  CGFloat tabHeight = tabs && !child->hidesBottomBarWhenPushed() ? UITabBar::height : 0;
  if (!(child->edgesForExtendedLayout() & UIRectEdgeBottom)) bottom -= tabHeight;
  // The clamp keeps the height from going negative when the bars take more room than the view has.
  return CGRectMake(0, top, b.size.width, std::max(0.0, bottom - top));
}

void UINavigationController::layoutChild(const Ref<UIViewController>& child) {
  if (!isViewLoaded() || !child) return;
  CGRect b = view()->bounds();
  CGFloat statusBar =
      UIApplication::sharedApplication()->isStatusBarHidden() ? 0 : UIApplication::statusBarHeightPoints;
  // The bar must be placed before frameForChild is called, as that reads the bar's bottom edge.
  bar_->setFrame(CGRectMake(0, statusBar, b.size.width, UINavigationBar::height));
  bar_->setHidden(navigationBarHidden_);
  auto v = child->view();
  CGRect frame = frameForChild(child);
  v->setFrame(frame);
  // A scrolling screen under the bars keeps its content clear of them, as the platform arranges.
  auto scroll = cast<UIScrollView>(v);
  if (scroll && child->automaticallyAdjustsScrollViewInsets()) {
    // The inset is only the part of the child that the bars overlap. With the bar's bottom at 64,
    // a child starting at 0 gets 64 and one already starting at 64 gets 0. With the bar hidden,
    // the status bar's height is cleared instead.
    CGFloat top = std::max(0.0, (navigationBarHidden_ ? statusBar : CGRectGetMaxY(bar_->frame())) - frame.origin.y);
    auto tabs = tabBarController();
    CGFloat bottom = tabs && !child->hidesBottomBarWhenPushed()
                         ? std::max(0.0, CGRectGetMaxY(frame) - (b.size.height - UITabBar::height))
                         : 0;
    UIEdgeInsets old = scroll->contentInset();
    if (old.top != top || old.bottom != bottom) {
      // Content resting at its top must stay there under the new inset: going from inset 0 to 64
      // moves an offset of 0 to -64. Content scrolled further down keeps its offset.
      bool atTop = scroll->contentOffset().y <= -old.top;
      scroll->setContentInset(UIEdgeInsetsMake(top, old.left, bottom, old.right));
      if (atTop) scroll->setContentOffset(CGPointMake(scroll->contentOffset().x, -top));
    }
  }
}

void UINavigationController::viewDidLayoutSubviews() {
  if (auto top = topViewController()) layoutChild(top);
}

// Items go in stack order, root first, because the bar takes the last as its top item and the one
// before it for the back button. With no bar yet there is nothing to do; loadView calls this
// again.
void UINavigationController::updateBar() {
  if (!bar_) return;
  std::vector<Ref<UINavigationItem>> items;
  for (const auto& c : stack_) items.push_back(c->navigationItem());
  bar_->setItemsAnimated(items, false);
}

void UINavigationController::transition(const Ref<UIViewController>& from, const Ref<UIViewController>& to,
                                        bool animated) {
  auto me = self<UINavigationController>();
  // The same screen stays on top when only those below it were replaced, but the back button's
  // title may still have changed.
  if (from == to) {
    updateBar();
    return;
  }
  // Before loading there are no views to swap; loadView installs whichever screen is on top by
  // then.
  if (!isViewLoaded()) {
    updateBar();
    return;
  }
  auto d = delegate_.lock();
  // Loads the incoming view first, so that its loading comes before the appearance callbacks.
  if (to) to->view();
  // Off screen these callbacks are held back; the top screen gets them when this controller itself
  // appears.
  if (onScreen_ && from) from->beginAppearanceTransition(false, animated);
  if (onScreen_ && to) to->beginAppearanceTransition(true, animated);
  if (d && to) d->navigationControllerWillShowViewControllerAnimated(me, to, animated);
  // The check avoids loading a view merely to remove it.
  if (from && from->isViewLoaded()) from->view()->removeFromSuperview();
  if (to) {
    layoutChild(to);
    view()->insertSubviewBelowSubview(to->view(), bar_);
  }
  if (auto tabs = tabBarController()) tabs->bottomBarVisibilityMayHaveChanged();
  updateBar();
  if (onScreen_ && from) from->endAppearanceTransition();
  if (onScreen_ && to) to->endAppearanceTransition();
  if (d && to) d->navigationControllerDidShowViewControllerAnimated(me, to, animated);
}

void UINavigationController::setViewControllersAnimated(std::vector<Ref<UIViewController>> controllers, bool animated) {
  // The old top and root are read before the stack is overwritten, for the comparisons below.
  // Going from [A, B] to [A, C] detaches B, shows C in its place and leaves the root unchanged, so
  // the tab bar isn't told.
  auto old = topViewController();
  auto oldRoot = stack_.empty() ? nullptr : stack_.front();
  std::erase(controllers, nullptr);
  for (const auto& c : stack_) {
    if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) c->removeFromParentViewController();
  }
  stack_ = controllers;
  for (const auto& c : stack_) addChildViewController(c);
  transition(old, topViewController(), animated);
  auto root = stack_.empty() ? nullptr : stack_.front();
  if (root != oldRoot && !hasOwnTabBarItem_) {
    if (auto tabs = tabBarController()) tabs->tabBarItemsChanged();
  }
}

Ref<UITabBarItem> UINavigationController::tabBarItem() {
  if (!hasOwnTabBarItem_ && !stack_.empty()) return stack_.front()->tabBarItem();
  return UIViewController::tabBarItem();
}

void UINavigationController::setTabBarItem(const Ref<UITabBarItem>& item) {
  // Setting null returns to the root screen's item.
  hasOwnTabBarItem_ = item != nullptr;
  UIViewController::setTabBarItem(item);
  if (auto tabs = tabBarController()) tabs->tabBarItemsChanged();
}

void UINavigationController::pushViewControllerAnimated(const Ref<UIViewController>& controller, bool animated) {
  // Null and a controller already in the stack are ignored, so a screen can't be pushed twice.
  if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
  auto old = topViewController();
  addChildViewController(controller);
  stack_.push_back(controller);
  transition(old, controller, animated);
}

Ref<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
  if (stack_.size() < 2) return nullptr;
  auto popped = stack_.back();
  stack_.pop_back();
  // The popped screen keeps its parent until its disappearance callbacks have run.
  transition(popped, topViewController(), animated);
  popped->removeFromParentViewController();
  return popped;
}

std::vector<Ref<UIViewController>> UINavigationController::popToViewControllerAnimated(
    const Ref<UIViewController>& controller, bool animated) {
  auto it = std::find(stack_.begin(), stack_.end(), controller);
  if (it == stack_.end() || it + 1 == stack_.end()) return {};
  // Copied before the erase, which drops the stack's own references. Popping [A, B, C, D] to B
  // returns [C, D]; only D and B take part in the transition, since C wasn't showing. The result
  // is empty when the target is absent or already on top.
  std::vector<Ref<UIViewController>> popped(it + 1, stack_.end());
  auto old = topViewController();
  stack_.erase(it + 1, stack_.end());
  transition(old, topViewController(), animated);
  for (const auto& c : popped) c->removeFromParentViewController();
  return popped;
}

std::vector<Ref<UIViewController>> UINavigationController::popToRootViewControllerAnimated(bool animated) {
  if (stack_.empty()) return {};
  // The argument refers to the stack's first element, which stays in place as the erase starts
  // after it.
  return popToViewControllerAnimated(stack_.front(), animated);
}

void UINavigationController::setNavigationBarHiddenAnimated(bool hidden, bool) {
  navigationBarHidden_ = hidden;
  if (bar_) bar_->setHidden(hidden);
  // The child's frame and insets depend on whether the bar shows, so they are worked out again.
  if (auto top = topViewController()) layoutChild(top);
}

void UINavigationController::viewWillAppear(bool animated) {
  if (auto top = topViewController()) {
    if (!top->view()->superview()) {
      layoutChild(top);
      view()->insertSubviewBelowSubview(top->view(), bar_);
    }
    top->beginAppearanceTransition(true, animated);
  }
}

void UINavigationController::viewDidAppear(bool) {
  // From here until viewDidDisappear, transition sends the callbacks for stack changes itself.
  onScreen_ = true;
  if (auto top = topViewController()) top->endAppearanceTransition();
}

void UINavigationController::viewWillDisappear(bool animated) {
  if (auto top = topViewController()) top->beginAppearanceTransition(false, animated);
}

void UINavigationController::viewDidDisappear(bool) {
  onScreen_ = false;
  if (auto top = topViewController()) top->endAppearanceTransition();
}

UIInterfaceOrientationMask UINavigationController::supportedInterfaceOrientations() const {
  auto top = topViewController();
  return top ? top->supportedInterfaceOrientations() : UIViewController::supportedInterfaceOrientations();
}
