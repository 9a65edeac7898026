/*
 * Drives a screen through its life: making its view on demand, sending appearance callbacks,
 * feeding its title to bar items, nesting child screens, presenting another screen and passing
 * rotation down. The appearance state links these parts, because presenting and dismissing are
 * built from begin and end transition pairs, and a begin that repeats the current direction is
 * dropped. Strong references run from parent to child and from presenter to presented screen,
 * while the links back are weak, so the two directions form no ownership cycle.
 */
#include "Platform/UIKit/UIViewController.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITabBarItem.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

NS_REGISTER_CLASS(UIViewController);

UIViewController::UIViewController() = default;
UIViewController::~UIViewController() = default;

Ref<UIViewController> UIViewController::initWithNibNameBundle(const std::string&, const Ref<NSObject>&) {
  if (!super::init()) return nullptr;
  return self<UIViewController>();
}

// Loads at most once at a time: while loadView runs, loading_ makes a nested call return the still
// empty view_ instead of recursing. If an override of loadView sets no view, a plain one of screen
// size is used. The flag is cleared and view_ is set before viewDidLoad, so that callback can call
// view() freely. After setView(nullptr) the next call loads again and sends viewDidLoad again.
Ref<UIView> UIViewController::view() {
  if (!view_ && !loading_) {
    loading_ = true;
    loadView();
    if (!view_) setView(alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds()));
    loading_ = false;
    viewDidLoad();
  }
  return view_;
}

void UIViewController::setView(const Ref<UIView>& view) {
  // The old view's back link is cleared only if it still names this controller; another controller
  // may have taken the view since.
  if (view_ && view_->owningViewController().get() == this) view_->setOwningViewController(nullptr);
  view_ = view;
  if (view_) view_->setOwningViewController(self<UIViewController>());
}

void UIViewController::loadView() { setView(alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds())); }

// The new state is stored before the callback, so a callback that begins the same direction again
// returns early. Calling view() first makes viewDidLoad run before viewWillAppear. A begin in the
// opposite direction is accepted midway: Appearing then goes straight to Disappearing, and
// viewDidAppear is not sent for it.
void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
  auto keep = self<UIViewController>();
  if (isAppearing) {
    if (appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing) return;
    view();
    appearance_ = Appearance::Appearing;
    viewWillAppear(animated);
  } else {
    if (appearance_ == Appearance::Disappeared || appearance_ == Appearance::Disappearing) return;
    appearance_ = Appearance::Disappearing;
    viewWillDisappear(animated);
  }
  animated_ = animated;
}

// Without a begun transition this does nothing. The final state is stored first, so isVisible() is
// already true inside viewDidAppear and already false inside viewDidDisappear.
void UIViewController::endAppearanceTransition() {
  auto keep = self<UIViewController>();
  if (appearance_ == Appearance::Appearing) {
    appearance_ = Appearance::Appeared;
    viewDidAppear(animated_);
  } else if (appearance_ == Appearance::Disappearing) {
    appearance_ = Appearance::Disappeared;
    viewDidDisappear(animated_);
  }
}

void UIViewController::setTitle(const std::string& title) {
  title_ = title;
  // The bars show the controller's title until they are given their own.
  if (navigationItem_) navigationItem_->setTitle(title);
  if (tabBarItem_) tabBarItem_->setTitle(title);
}

// Made from the title held at that moment; later titles reach the item through setTitle, which
// skips items not made yet.
Ref<UINavigationItem> UIViewController::navigationItem() {
  if (!navigationItem_) navigationItem_ = alloc<UINavigationItem>()->initWithTitle(title_);
  return navigationItem_;
}

Ref<UITabBarItem> UIViewController::tabBarItem() {
  if (!tabBarItem_) tabBarItem_ = alloc<UITabBarItem>()->initWithTitleImageTag(title_, nullptr, 0);
  return tabBarItem_;
}

void UIViewController::setTabBarItem(const Ref<UITabBarItem>& item) { tabBarItem_ = item; }

// The child leaves its former parent first, so it is not listed under two. It hears
// willMoveToParentViewController while parentViewController() is still null. The matching didMove
// call is not sent here.
void UIViewController::addChildViewController(const Ref<UIViewController>& child) {
  if (!child || child.get() == this) return;
  if (child->parentViewController().get() == this) return;
  child->removeFromParentViewController();
  child->willMoveToParentViewController(self<UIViewController>());
  children_.push_back(child);
  child->parent_ = self<UIViewController>();
}

void UIViewController::removeFromParentViewController() {
  auto parent = parent_.lock();
  if (!parent) return;
  // Erasing the entry in the parent's list may drop the last other reference to this controller,
  // which is still used below.
  auto keep = self<UIViewController>();
  std::erase_if(parent->children_, [this](const Ref<UIViewController>& c) { return c.get() == this; });
  parent_.reset();
  didMoveToParentViewController(nullptr);
}

// A null controller, or a screen that already presents one, ends the call without running
// completion. The window is looked up through view_, not view(), so that presenting does not load
// this screen's own view.
void UIViewController::presentViewControllerAnimatedCompletion(const Ref<UIViewController>& controller, bool animated,
                                                               const std::function<void()>& completion) {
  if (!controller || presented_) return;
  auto window = view_ ? view_->window() : nullptr;
  if (!window) window = UIApplication::sharedApplication()->keyWindow();
  // Both links are set before the view is loaded, so the new screen's viewDidLoad can already ask
  // for presentingViewController().
  presented_ = controller;
  controller->presenting_ = self<UIViewController>();
  auto v = controller->view();
  if (window) {
    v->setFrame(window->bounds());
    v->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  }
  // The callbacks run as viewWillDisappear here, viewWillAppear on the new screen, then the view
  // is added, then viewDidDisappear and viewDidAppear. This screen's own view stays in the window
  // underneath.
  beginAppearanceTransition(false, animated);
  controller->beginAppearanceTransition(true, animated);
  if (window) window->addSubview(v);
  endAppearanceTransition();
  controller->endAppearanceTransition();
  if (completion) completion();
}

void UIViewController::dismissViewControllerAnimatedCompletion(bool animated, const std::function<void()>& completion) {
  // Asked of the presented screen, the dismissal goes to the one that presented it.
  if (!presented_) {
    if (auto presenter = presenting_.lock())
      return presenter->dismissViewControllerAnimatedCompletion(animated, completion);
    if (completion) completion();
    return;
  }
  // This local reference keeps the dismissed screen alive after presented_ is reset, through its
  // last callbacks.
  auto controller = presented_;
  // Screens stacked higher go first. If A presents B and B presents C, dismissing on A makes B
  // dismiss C without animation, during which B appears again, and only then does B itself
  // disappear.
  if (controller->presented_) controller->dismissViewControllerAnimatedCompletion(false);
  controller->beginAppearanceTransition(false, animated);
  beginAppearanceTransition(true, animated);
  if (controller->isViewLoaded()) controller->view()->removeFromSuperview();
  presented_.reset();
  controller->presenting_.reset();
  controller->endAppearanceTransition();
  endAppearanceTransition();
  if (completion) completion();
}

// Phones leave out upside-down portrait; pads accept every orientation.
UIInterfaceOrientationMask UIViewController::supportedInterfaceOrientations() const {
  return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad
             ? UIInterfaceOrientationMaskAll
             : UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscape;
}

UIInterfaceOrientation UIViewController::interfaceOrientation() const {
  return UIApplication::sharedApplication()->statusBarOrientation();
}

void UIViewController::rotateToInterfaceOrientation(UIInterfaceOrientation to, UIInterfaceOrientation from,
                                                    double duration, const std::function<void()>& changeFrames) {
  // Each stage reaches every controller of the tree, parents before children.
  std::vector<Ref<UIViewController>> tree{self<UIViewController>()};
  // The list grows while it is walked, giving breadth-first order: self, then its children, then
  // theirs. An index is used because push_back may move the storage. The list holds strong
  // references, so a controller removed during one stage still gets the later ones.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    for (const auto& c : tree[i]->children_) tree.push_back(c);
  }
  for (const auto& c : tree) c->willRotateToInterfaceOrientationDuration(to, duration);
  if (changeFrames) changeFrames();
  for (const auto& c : tree) c->willAnimateRotationToInterfaceOrientationDuration(to, duration);
  for (const auto& c : tree) c->didRotateFromInterfaceOrientation(from);
}

// From its view's superview the chain goes on upwards; a screen whose view is unloaded or not in a
// tree passes events to its parent, or to nothing. Reading view_ directly avoids loading the view
// just to answer.
Ref<UIResponder> UIViewController::nextResponder() const {
  if (view_) {
    if (auto sv = view_->superview()) return sv;
  }
  return parent_.lock();
}
