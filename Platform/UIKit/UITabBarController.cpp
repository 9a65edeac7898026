/*
 * Shows one child controller at a time above a tab bar and moves those that find no tab behind a
 * More tab. Taps, rows of the More list and calls from code all end in show, which swaps the
 * views, sends the appearance callbacks and updates the bar. An index of NSNotFound stands for the
 * More list itself, or for nothing when there is no More tab. A navigation controller opened from
 * the More list lends its screens to the More controller's stack, and they must be handed back
 * before another selection or a new set of controllers takes over.
 */
#include "Platform/UIKit/UITabBarController.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UITableView.h"

NS_REGISTER_CLASS(UITabBarController);

namespace {
// The More tab's list of the screens that found no tab.
class UIMoreListController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
  NS_CLASS(UIMoreListController, UIViewController)
 public:
  // Weak, because the tab controller owns the More controller, whose stack holds this list.
  Weak<UITabBarController> owner;
  std::vector<Ref<UIViewController>> entries() const {
    auto tabs = owner.lock();
    if (!tabs) return {};
    const auto& all = tabs->viewControllers();
    // The last tab is More itself, so with five tabs and seven controllers the list holds those at
    // indexes 4, 5 and 6.
    NSUInteger first = tabs->maximumTabs() - 1;
    if (all.size() <= first) return {};
    return {all.begin() + static_cast<long>(first), all.end()};
  }
  void loadView() override {
    auto table = alloc<UITableView>()->initWithFrameStyle(UIScreen::mainScreen()->bounds(), UITableViewStylePlain);
    table->setDataSource(self<UIMoreListController>());
    table->setTableDelegate(self<UIMoreListController>());
    table->setTableFooterView(alloc<UIView>()->initWithFrame(CGRectZero));
    setView(table);
  }
  void viewWillAppear(bool) override {
    // The entries may have changed while the list was out of sight, so the rows are read again.
    if (auto table = cast<UITableView>(view())) table->reloadData();
  }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override {
    return static_cast<NSInteger>(entries().size());
  }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& table,
                                                      const Ref<NSIndexPath>& ip) override {
    auto cell = table->dequeueReusableCellWithIdentifier("More");
    if (!cell) cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "More");
    auto list = entries();
    // The entries are computed afresh on each call and may have shrunk since the rows were
    // counted.
    if (ip->row() < static_cast<NSInteger>(list.size())) {
      auto item = list[ip->row()]->tabBarItem();
      cell->textLabel()->setText(item->title());
      cell->imageView()->setImage(item->image());
    }
    cell->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
    return cell;
  }
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& table, const Ref<NSIndexPath>& ip) override {
    table->deselectRowAtIndexPathAnimated(ip, false);
    auto tabs = owner.lock();
    // Turns a row back into an index among the controllers: with five tabs, row 1 is 4 + 1 = 5.
    if (tabs) tabs->setSelectedIndex(tabs->maximumTabs() - 1 + ip->row());
  }
};
}  // namespace

Ref<UITabBarController> UITabBarController::init() {
  if (!super::init()) return nullptr;
  return self<UITabBarController>();
}

// The limit counts the More tab too, when there is one.
NSUInteger UITabBarController::maximumTabs() const {
  return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 8 : 5;
}

Ref<UITabBar> UITabBarController::tabBar() {
  if (!tabBar_) {
    CGRect screen = UIScreen::mainScreen()->bounds();
    tabBar_ = alloc<UITabBar>()->initWithFrame(
        CGRectMake(0, screen.size.height - UITabBar::height, screen.size.width, UITabBar::height));
    Weak<UITabBarController> weak = self<UITabBarController>();
    // The bar belongs to this controller, so its action holds the controller weakly to avoid a
    // cycle.
    tabBar_->setTapAction([weak](NSUInteger tab) {
      if (auto tabs = weak.lock()) tabs->tabTappedAtIndex(tab);
    });
  }
  return tabBar_;
}

Ref<UINavigationController> UITabBarController::moreNavigationController() {
  // Made on first need and then kept, so comparing with more_ is enough to tell whether the More
  // tab is showing.
  if (!more_) {
    auto list = alloc<UIMoreListController>();
    list->init();
    list->owner = self<UITabBarController>();
    list->setTitle("More");
    more_ = alloc<UINavigationController>()->initWithRootViewController(list);
    more_->setTabBarItem(alloc<UITabBarItem>()->initWithTabBarSystemItemTag(UITabBarSystemItemMore, 0));
  }
  return more_;
}

void UITabBarController::loadView() {
  auto v = alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds());
  v->setBackgroundColor(UIColor::whiteColor());
  setView(v);
  v->addSubview(tabBar());
  updateBar();
  // A controller chosen before the view was loaded has not been put on screen yet; it is inserted
  // here.
  if (shown_) {
    v->insertSubviewBelowSubview(shown_->view(), tabBar_);
    layoutShown();
  }
}

void UITabBarController::updateBar() {
  std::vector<Ref<UITabBarItem>> items;
  // With five tabs at most and a More tab, the first four controllers get their own items and More
  // takes the fifth place.
  NSUInteger tabs = hasMoreTab() ? maximumTabs() - 1 : controllers_.size();
  for (NSUInteger i = 0; i < tabs; ++i) items.push_back(controllers_[i]->tabBarItem());
  if (hasMoreTab()) items.push_back(moreNavigationController()->tabBarItem());
  tabBar()->setItemsAnimated(items, false);
  Ref<UITabBarItem> selected;
  // An index beyond the visible tabs marks the More tab as selected, as does NSNotFound while
  // something is shown.
  if (selectedIndex_ != NSNotFound && selectedIndex_ < tabs)
    selected = controllers_[selectedIndex_]->tabBarItem();
  else if (hasMoreTab() && (selectedIndex_ == NSNotFound || selectedIndex_ >= tabs) && shown_)
    selected = more_->tabBarItem();
  tabBar_->setSelectedItem(selected);
}

// Maps an index to the controller whose view fills the screen. A controller without a tab of its
// own is shown inside the More controller, so several indexes can give the same result.
Ref<UIViewController> UITabBarController::shownControllerFor(NSUInteger index) {
  if (index == NSNotFound) return hasMoreTab() ? moreNavigationController() : nullptr;
  if (index >= controllers_.size()) return nullptr;
  if (hasMoreTab() && index >= maximumTabs() - 1) return moreNavigationController();
  return controllers_[index];
}

void UITabBarController::returnBorrowed() {
  if (!borrowed_ || !more_) return;
  // The list is the first screen and the rest are on loan: a stack of list, A, B gives back A and
  // B. They come from the present stack, so pushes and pops made under More are carried back.
  std::vector<Ref<UIViewController>> lent(more_->viewControllers().begin() + 1, more_->viewControllers().end());
  more_->setViewControllersAnimated({more_->viewControllers().front()}, false);
  if (!lent.empty()) borrowed_->setViewControllersAnimated(lent, false);
  borrowed_.reset();
}

void UITabBarController::show(NSUInteger index, bool) {
  // Appearance callbacks run outside code that could release this controller, so it is held until
  // the end.
  auto keep = self<UITabBarController>();
  auto next = shownControllerFor(index);
  auto old = shown_;
  // A screen from the More list goes onto the More controller, the list below it.
  if (next && next == more_) {
    // Any earlier loan goes back before the new stack is built, since the chosen navigation
    // controller may be the very one whose screens are out.
    returnBorrowed();
    auto list = more_->viewControllers().front();
    if (index == NSNotFound) {
      more_->popToRootViewControllerAnimated(false);
    } else {
      auto chosen = controllers_[index];
      std::vector<Ref<UIViewController>> stack{list};
      if (auto nav = cast<UINavigationController>(chosen)) {
        // Remembered so that the screens can go home later; a plain controller is just pushed and
        // needs no return.
        borrowed_ = nav;
        for (const auto& c : nav->viewControllers()) stack.push_back(c);
      } else {
        stack.push_back(chosen);
      }
      more_->setViewControllersAnimated(stack, false);
    }
  } else if (old == more_) {
    returnBorrowed();
  }
  // Set ahead of both ways out, because updateBar picks the selected item from it.
  selectedIndex_ = index;
  // Moving between two More entries keeps the same container, so there is no view to swap and just
  // the bar needs updating.
  if (next == old) {
    updateBar();
    return;
  }
  if (next && next->parentViewController().get() != this) addChildViewController(next);
  if (next) next->view();
  // The begin calls come before the views are swapped and the end calls after, so each child sees
  // the change between its will and did callbacks. Off screen they are left out, and
  // viewWillAppear starts them later for the child then shown.
  if (onScreen_ && old) old->beginAppearanceTransition(false, false);
  if (onScreen_ && next) next->beginAppearanceTransition(true, false);
  if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
  shown_ = next;
  // With no view loaded yet, recording shown_ is enough, as loadView inserts it.
  if (isViewLoaded() && next) {
    view()->insertSubviewBelowSubview(next->view(), tabBar_);
    layoutShown();
  }
  updateBar();
  if (onScreen_ && old) old->endAppearanceTransition();
  if (onScreen_ && next) next->endAppearanceTransition();
}

void UITabBarController::setViewControllersAnimated(std::vector<Ref<UIViewController>> controllers, bool) {
  auto keep = self<UITabBarController>();
  // Lent screens go back first, so their navigation controller has its own stack again whether it
  // stays or is removed.
  returnBorrowed();
  std::erase(controllers, nullptr);
  // Must be read before controllers_ is replaced, because it is looked up by the old index.
  auto previous = selectedViewController();
  for (const auto& c : controllers_) {
    if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) c->removeFromParentViewController();
  }
  controllers_ = controllers;
  for (const auto& c : controllers_) addChildViewController(c);
  if (more_) addChildViewController(more_);
  NSUInteger index = 0;
  auto it = std::find(controllers_.begin(), controllers_.end(), previous);
  // The selection follows the controller rather than its position: one that moves from index 2 to
  // 0 stays selected at 0. If it is gone, or was the More controller, the first one is chosen.
  if (it != controllers_.end()) index = static_cast<NSUInteger>(it - controllers_.begin());
  show(controllers_.empty() ? NSNotFound : index, false);
}

Ref<UIViewController> UITabBarController::selectedViewController() const {
  // This is the More controller while its list is selected, or null when nothing is shown. An
  // entry opened from the list is returned as itself by the next line, not as the More controller.
  if (selectedIndex_ == NSNotFound) return shown_;
  if (selectedIndex_ < controllers_.size()) return controllers_[selectedIndex_];
  return nullptr;
}

void UITabBarController::setSelectedIndex(NSUInteger index) {
  // An index out of range leaves the selection as it was, but NSNotFound passes as the request for
  // the More list.
  if (index != NSNotFound && index >= controllers_.size()) return;
  show(index, false);
}

void UITabBarController::setSelectedViewController(const Ref<UIViewController>& controller) {
  // The null test matters because more_ is null until first used, and a null argument would
  // otherwise match it.
  if (controller && controller == more_) return show(NSNotFound, false);
  auto it = std::find(controllers_.begin(), controllers_.end(), controller);
  if (it != controllers_.end()) setSelectedIndex(static_cast<NSUInteger>(it - controllers_.begin()));
}

void UITabBarController::tabTappedAtIndex(NSUInteger tab) {
  // The delegate is called before and after the change, so the controller is kept alive
  // throughout.
  auto me = self<UITabBarController>();
  bool moreTab = hasMoreTab() && tab == maximumTabs() - 1;
  Ref<UIViewController> target = moreTab                     ? moreNavigationController()
                                 : tab < controllers_.size() ? controllers_[tab]
                                                             : nullptr;
  if (!target) return;
  auto d = delegate_.lock();
  if (d && !d->tabBarControllerShouldSelectViewController(me, target)) return;
  // For the More tab, having its controller on screen is enough, even with an entry open on top of
  // the list. Tapping it then returns to the list.
  bool again = target == shown_ && (moreTab || selectedIndex_ == tab);
  if (again) {
    // Tapping the selected tab takes its navigation back to the root.
    if (moreTab) {
      show(NSNotFound, false);
    } else if (auto nav = cast<UINavigationController>(target)) {
      nav->popToRootViewControllerAnimated(true);
    }
  } else {
    show(moreTab ? NSNotFound : tab, true);
  }
  // Sent for a repeated tap as well, but not when the delegate refused the selection.
  if (d) d->tabBarControllerDidSelectViewController(me, target);
}

void UITabBarController::layoutShown() {
  if (!isViewLoaded()) return;
  CGRect b = view()->bounds();
  // In a view 480 points high the bar starts at 431. This runs even with nothing shown, so the bar
  // follows the view's size.
  tabBar_->setFrame(CGRectMake(0, b.size.height - UITabBar::height, b.size.width, UITabBar::height));
  if (!shown_) return;
  // A screen pushed with hidesBottomBarWhenPushed hides the bar while it is on top.
  bool barHidden = false;
  if (auto navigation = cast<UINavigationController>(shown_)) {
    auto top = navigation->topViewController();
    barHidden = navigation->viewControllers().size() > 1 && top && top->hidesBottomBarWhenPushed();
  }
  tabBar_->setHidden(barHidden);
  // The screen takes the full height when the bar is hidden or when it extends under the bottom
  // edge; otherwise it stops at the bar's top.
  bool under = barHidden || (shown_->edgesForExtendedLayout() & UIRectEdgeBottom);
  shown_->view()->setFrame(CGRectMake(0, 0, b.size.width, under ? b.size.height : b.size.height - UITabBar::height));
  // Keeps the bar above a screen that reaches under it.
  view()->bringSubviewToFront(tabBar_);
}

void UITabBarController::viewDidLayoutSubviews() { layoutShown(); }

void UITabBarController::viewWillAppear(bool animated) {
  // The shown child's appearance follows the container's own: begun in the will callbacks and
  // ended in the did ones.
  if (shown_) shown_->beginAppearanceTransition(true, animated);
}

void UITabBarController::viewDidAppear(bool) {
  // From here until viewDidDisappear, show sends the appearance callbacks itself when it swaps
  // children.
  onScreen_ = true;
  if (shown_) shown_->endAppearanceTransition();
}

void UITabBarController::viewWillDisappear(bool animated) {
  if (shown_) shown_->beginAppearanceTransition(false, animated);
}

void UITabBarController::viewDidDisappear(bool) {
  onScreen_ = false;
  if (shown_) shown_->endAppearanceTransition();
}

UIInterfaceOrientationMask UITabBarController::supportedInterfaceOrientations() const {
  // The shown child decides the orientations; the base class answers when there is none.
  return shown_ ? shown_->supportedInterfaceOrientations() : UIViewController::supportedInterfaceOrientations();
}

// The containers a controller sits in, nearest first.
Ref<UINavigationController> UIViewController::navigationController() const {
  // The walk starts at the parent, so a navigation controller does not report itself, just one
  // that contains it.
  for (auto p = parentViewController(); p; p = p->parentViewController()) {
    if (auto nav = cast<UINavigationController>(p)) return nav;
  }
  return nullptr;
}

Ref<UITabBarController> UIViewController::tabBarController() const {
  // Parents of other kinds are passed over, so a screen inside a navigation controller within a
  // tab still finds the tab controller.
  for (auto p = parentViewController(); p; p = p->parentViewController()) {
    if (auto tabs = cast<UITabBarController>(p)) return tabs;
  }
  return nullptr;
}
