/*
 * Checks view controllers, their containers, bars and alerts, largely by the order of the
 * callbacks they make. Screen and TabLog write into one shared Log, so a single comparison fixes
 * how a controller's appearance calls interleave with its container's delegate calls. AppScene
 * supplies a configured screen and a window; its show() installs a root controller, makes the
 * window key and lays it out, after which a test pushes, presents, selects or taps. Tests clear
 * the log before a step whose calls they want to see alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/BitmapFixture.h"

namespace {
using Log = std::vector<std::string>;

class Screen : public UIViewController {
  NS_CLASS(Screen, UIViewController)
 public:
  // Borrowed, not owned, and used by note() without a null check, so a Screen has to come from
  // make().
  Log* log = nullptr;
  static Ref<Screen> make(Log& log, const std::string& title) {
    auto s = alloc<Screen>();
    // Set before init() and setTitle(), so that a callback made during either would find a log to
    // write to.
    s->log = &log;
    s->init();
    s->setTitle(title);
    return s;
  }
  // The title is read at the time of the call, so renaming a screen changes its later entries but
  // not those already written.
  void note(const std::string& what) { log->push_back(title() + " " + what); }
  void viewDidLoad() override { note("didLoad"); }
  void viewWillAppear(bool) override { note("willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool) override { note("willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }
  void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation, double) override { note("willRotate"); }
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation) override { note("didRotate"); }
};

// One object can serve as delegate to both kinds of container. Its entries put the verb first, as
// in "didSelect B", where a Screen writes "B didAppear", so the two sources stay distinct in a
// shared log.
class TabLog : public NSObject, public UITabBarControllerDelegate, public UINavigationControllerDelegate {
  NS_CLASS(TabLog, NSObject)
 public:
  Log* log = nullptr;
  bool allow = true;
  bool tabBarControllerShouldSelectViewController(const Ref<UITabBarController>&,
                                                  const Ref<UIViewController>& c) override {
    // Logged before the answer is given, so a refused selection leaves this entry and no
    // didSelect.
    log->push_back("shouldSelect " + c->title());
    return allow;
  }
  void tabBarControllerDidSelectViewController(const Ref<UITabBarController>&,
                                               const Ref<UIViewController>& c) override {
    log->push_back("didSelect " + c->title());
  }
  void navigationControllerWillShowViewControllerAnimated(const Ref<UINavigationController>&,
                                                          const Ref<UIViewController>& c, bool) override {
    log->push_back("willShow " + c->title());
  }
  void navigationControllerDidShowViewControllerAnimated(const Ref<UINavigationController>&,
                                                         const Ref<UIViewController>& c, bool) override {
    log->push_back("didShow " + c->title());
  }
};

struct AppScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;
  AppScene() {
    // The application object is shared by the whole test process, so it is reset on the way in as
    // well as on the way out, and no key window carries over from one test to the next.
    UIApplication::sharedApplication()->resetForTesting();
    // Comes before the window is made: init() is given no frame, and the tests count on a window
    // 375 points wide and 667 high.
    UIScreen::configureForDevice("phone375", false, 2);
    window = alloc<UIWindow>()->init();
  }
  ~AppScene() {
    // An alert still showing, say after a failed assertion, would otherwise stay in the registry
    // and be counted by a later test.
    for (const auto& a : UIAlertView::visibleAlerts()) a->dismissWithClickedButtonIndexAnimated(0, false);
    UIApplication::sharedApplication()->resetForTesting();
  }
  void show(const Ref<UIViewController>& root) {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // Bars and buttons get their frames in layout, and tests that tap or read frames right after
    // show() depend on those.
    window->layoutPass();
  }
};
}  // namespace

TEST(UIViewController, LoadsItsViewOnceOnFirstUse) {
  Log log;
  auto s = Screen::make(log, "A");
  EXPECT_FALSE(s->isViewLoaded());
  // Asking for the view is what loads it; no window is involved. The second call returns the same
  // view, and the log keeps its single didLoad.
  auto v = s->view();
  EXPECT_EQ(s->view(), v);
  EXPECT_EQ(log, (Log{"A didLoad"}));
  EXPECT_EQ(v->frame(), UIScreen::mainScreen()->bounds());
  // Events a controller's view does not handle go on to the controller.
  EXPECT_EQ(v->nextResponder(), s);
  // The items were never set, so they take their titles from the controller.
  EXPECT_EQ(s->navigationItem()->title(), "A");
  EXPECT_EQ(s->tabBarItem()->title(), "A");
}

TEST(UIViewController, WindowRootAppearsWhenTheWindowShows) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A");
  app.show(a);
  EXPECT_EQ(log, (Log{"A didLoad", "A willAppear", "A didAppear"}));
  EXPECT_EQ(UIApplication::sharedApplication()->keyWindow(), app.window);
  EXPECT_TRUE(app.window->isKeyWindow());
  // Presenting covers it; dismissing brings it back.
  log.clear();
  auto b = Screen::make(log, "B");
  // B's view has to exist before it can be shown, hence didLoad first. Then both will calls run,
  // the leaving screen's before the arriving one's, and both did calls follow in the same order.
  a->presentViewControllerAnimatedCompletion(b, true);
  EXPECT_EQ(a->presentedViewController(), b);
  EXPECT_EQ(b->presentingViewController(), a);
  // The presented view goes straight into the window, not inside A's view.
  EXPECT_EQ(b->view()->superview(), app.window);
  // B is asked to dismiss itself, and the call still undoes the link on both sides: A has no
  // presented controller and B's view leaves the window.
  b->dismissViewControllerAnimatedCompletion(true);
  EXPECT_EQ(log, (Log{"B didLoad", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear",
                      "B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
  EXPECT_EQ(b->view()->superview(), nullptr);
  EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST(UINavigationController, PushAndPopInThePlatformsOrder) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A");
  auto nav = alloc<UINavigationController>()->initWithRootViewController(a);
  auto delegate = alloc<TabLog>();
  delegate->log = &log;
  nav->setDelegate(delegate);
  app.show(nav);
  // The delegate is already set here, yet the root's first appearance brings no willShow or
  // didShow.
  EXPECT_EQ(log, (Log{"A didLoad", "A willAppear", "A didAppear"}));
  log.clear();
  auto b = Screen::make(log, "B");
  nav->pushViewControllerAnimated(b, true);
  // The delegate hears willShow once both screens have had their will calls, and didShow once both
  // have had their did calls.
  EXPECT_EQ(log, (Log{"B didLoad", "A willDisappear", "B willAppear", "willShow B", "A didDisappear", "B didAppear",
                      "didShow B"}));
  EXPECT_EQ(b->navigationController(), nav);
  EXPECT_EQ(nav->topViewController(), b);
  EXPECT_EQ(nav->tabBarItem()->title(), "A");  // a tab shows its root screen's title
  // The bar shows B's title and a back button named after A.
  auto bar = nav->navigationBar();
  EXPECT_EQ(bar->titleLabel()->text(), "B");
  EXPECT_FALSE(bar->backButton()->isHidden());
  EXPECT_EQ(bar->backButtonTitle(), "A");
  log.clear();
  EXPECT_EQ(nav->popViewControllerAnimated(true), b);
  EXPECT_EQ(log, (Log{"B willDisappear", "A willAppear", "willShow A", "B didDisappear", "A didAppear", "didShow A"}));
  // A popped screen loses its link to the navigation controller, although the caller still holds
  // it.
  EXPECT_EQ(b->navigationController(), nullptr);
  EXPECT_EQ(nav->popViewControllerAnimated(false), nullptr);  // never below the root
  EXPECT_TRUE(bar->backButton()->isHidden());
}

TEST(UINavigationController, PopToRootAndToAControllerSkipTheMiddle) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B"), c = Screen::make(log, "C"), d = Screen::make(log, "D");
  auto nav = alloc<UINavigationController>()->initWithRootViewController(a);
  app.show(nav);
  nav->pushViewControllerAnimated(b, false);
  nav->pushViewControllerAnimated(c, false);
  nav->pushViewControllerAnimated(d, false);
  log.clear();
  // The stack is A, B, C, D. Popping to B removes the two above it and returns them from the
  // bottom up.
  auto popped = nav->popToViewControllerAnimated(b, false);
  EXPECT_EQ(popped, (std::vector<Ref<UIViewController>>{c, d}));
  // C was covered by D and so was not on screen: it leaves without an appearance call. Only the
  // old top and the new top hear anything.
  EXPECT_EQ(log, (Log{"D willDisappear", "B willAppear", "D didDisappear", "B didAppear"}));
  log.clear();
  nav->popToRootViewControllerAnimated(true);
  EXPECT_EQ(log, (Log{"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST(UINavigationController, BackButtonAndBarItemsWork) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B");
  auto nav = alloc<UINavigationController>()->initWithRootViewController(a);
  app.show(nav);
  int taps = 0;
  // Set before the push, so the bar finds the item when B becomes the top screen.
  b->navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Edit", UIBarButtonItemStylePlain, nullptr, [&](const Ref<UIBarButtonItem>&) { ++taps; }));
  nav->pushViewControllerAnimated(b, false);
  app.window->layoutPass();
  auto bar = nav->navigationBar();
  ASSERT_EQ(bar->rightItemViews().size(), 1u);
  auto right = bar->rightItemViews()[0];
  EXPECT_EQ(bar->frame(), CGRectMake(0, 20, 375, 44));
  // Converting to a null view gives window coordinates, which tapAtPoint() needs. The bar is 44
  // high, so 22 is its vertical middle.
  CGPoint rightCentre = right->convertPointToView(CGPointMake(right->bounds().size.width / 2, 22), nullptr);
  EXPECT_GT(rightCentre.x, 300);
  app.window->tapAtPoint(rightCentre, 0);
  EXPECT_EQ(taps, 1);
  // The back button pops.
  auto back = bar->backButton();
  // The back button starts out visible because B sits above the root, so its centre can be tapped
  // like any other.
  CGPoint backCentre = back->convertPointToView(CGPointMake(back->bounds().size.width / 2, 22), nullptr);
  app.window->tapAtPoint(backCentre, 1);
  EXPECT_EQ(nav->topViewController(), a);
  // Titles and items changed later show at the next layout.
  a->setTitle("List");
  app.window->layoutPass();
  EXPECT_EQ(bar->titleLabel()->text(), "List");
  a->navigationItem()->setRightBarButtonItem(
      alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction("Done", UIBarButtonItemStyleDone, nullptr, nullptr));
  app.window->layoutPass();
  ASSERT_EQ(bar->rightItemViews().size(), 1u);
  EXPECT_EQ(cast<UIButton>(bar->rightItemViews()[0])->currentTitle(), "Done");
  // Changes the item in place instead of replacing it, and the button still shows the new title
  // after a layout.
  a->navigationItem()->rightBarButtonItem()->setTitle("Edit");
  app.window->layoutPass();
  EXPECT_EQ(cast<UIButton>(bar->rightItemViews()[0])->currentTitle(), "Edit");
  // A long title gives way to "Back"; a back item's title wins over both.
  a->setTitle("A title much too long");
  nav->pushViewControllerAnimated(b, false);
  // Read with no layout pass after the push: the back title follows the stack at once, unlike the
  // title label above.
  EXPECT_EQ(bar->backButtonTitle(), "Back");
  a->navigationItem()->setBackBarButtonItem(
      alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction("Cancel", UIBarButtonItemStylePlain, nullptr, nullptr));
  // B is popped and pushed again so that the back title is worked out afresh with A's new back
  // item beneath it.
  nav->popViewControllerAnimated(false);
  nav->pushViewControllerAnimated(b, false);
  EXPECT_EQ(bar->backButtonTitle(), "Cancel");
}

TEST(UITabBarController, TabTapsAskTheDelegateAndSwitchScreensInOrder) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B");
  auto tabs = alloc<UITabBarController>()->init();
  auto delegate = alloc<TabLog>();
  delegate->log = &log;
  tabs->setDelegate(delegate);
  tabs->setViewControllers({a, b});
  app.show(tabs);
  // Only the selected tab's screen has loaded; B waits until it is first chosen.
  EXPECT_EQ(log, (Log{"A didLoad", "A willAppear", "A didAppear"}));
  EXPECT_EQ(tabs->selectedIndex(), 0u);
  log.clear();
  tabs->tabTappedAtIndex(1);
  // The question comes before B even loads, and didSelect comes last, when the switch is complete.
  EXPECT_EQ(log, (Log{"shouldSelect B", "B didLoad", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear",
                      "didSelect B"}));
  EXPECT_EQ(tabs->selectedViewController(), b);
  EXPECT_EQ(b->tabBarController(), tabs);
  // The same tab again: asked and told, nothing changes.
  log.clear();
  tabs->tabTappedAtIndex(1);
  EXPECT_EQ(log, (Log{"shouldSelect B", "didSelect B"}));
  // A refusal keeps the selection.
  log.clear();
  delegate->allow = false;
  tabs->tabTappedAtIndex(0);
  EXPECT_EQ(log, (Log{"shouldSelect A"}));
  EXPECT_EQ(tabs->selectedIndex(), 1u);
  // Choosing in code tells the delegate nothing.
  log.clear();
  // The delegate still refuses here, so this also shows that a selection made in code is not put
  // to it. A has no didLoad this time because its view was kept.
  tabs->setSelectedIndex(0);
  EXPECT_EQ(log, (Log{"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
}

TEST(UITabBarController, TappingTheTabBarButtonsSelects) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B"), c = Screen::make(log, "C");
  auto tabs = alloc<UITabBarController>()->init();
  tabs->setViewControllers({a, b, c});
  app.show(tabs);
  auto bar = tabs->tabBar();
  // The bar is 49 points high and sits on the bottom edge, so its top is at 618.
  EXPECT_EQ(bar->frame(), CGRectMake(0, 667 - 49, 375, 49));
  ASSERT_EQ(bar->buttons().size(), 3u);
  // The third tab's button lies in the last third of the bar.
  app.window->tapAtPoint(CGPointMake(375 * 5 / 6.0, 667 - 25), 0);
  EXPECT_EQ(tabs->selectedViewController(), c);
  EXPECT_EQ(bar->selectedItem(), c->tabBarItem());
  app.window->layoutPass();
  // The selection indicator sits under the selected tab's button.
  auto indicator = bar->buttons()[2]->subviews().front();
  EXPECT_EQ(indicator->className(), "UITabBarSelectionIndicatorView");
  EXPECT_EQ(indicator->frame(), bar->buttons()[2]->bounds());
  for (int i = 0; i < 2; ++i) {
    for (const auto& v : bar->buttons()[i]->subviews()) EXPECT_NE(v->className(), "UITabBarSelectionIndicatorView");
  }
}

TEST(UITabBarController, PhonesListTabsBeyondTheFourthUnderMore) {
  AppScene app;
  Log log;
  std::vector<Ref<UIViewController>> screens;
  for (const char* t : {"A", "B", "C", "D", "E", "F"}) screens.push_back(Screen::make(log, t));
  auto inner = Screen::make(log, "G");
  auto wrapped = alloc<UINavigationController>()->initWithRootViewController(inner);
  wrapped->setTitle("G");
  screens.push_back(wrapped);
  auto tabs = alloc<UITabBarController>()->init();
  tabs->setViewControllers(screens);
  app.show(tabs);
  auto items = tabs->tabBar()->items();
  // Seven controllers do not fit, so the bar shows A to D and gives its fifth place to More.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3]->title(), "D");
  EXPECT_EQ(items[4]->title(), "More");
  // The More tab lists the rest.
  tabs->tabTappedAtIndex(4);
  auto more = tabs->moreNavigationController();
  EXPECT_EQ(tabs->selectedViewController(), more);
  auto list = cast<UITableView>(more->topViewController()->view());
  ASSERT_TRUE(list);
  app.window->layoutPass();
  // 7 controllers less the 4 with tabs of their own leaves E, F and G.
  ASSERT_EQ(list->numberOfRowsInSection(0), 3);
  EXPECT_EQ(list->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0))->textLabel()->text(), "E");
  EXPECT_EQ(list->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(2, 0))->textLabel()->text(), "G");
  // Choosing a row pushes that screen under the More bar.
  log.clear();
  // The index counts in the full list of controllers, not in the bar's items, so 5 means F
  // although the bar ends at 4.
  tabs->setSelectedIndex(5);
  EXPECT_EQ(more->topViewController(), screens[5]);
  EXPECT_EQ(tabs->selectedViewController(), screens[5]);
  // The list F covers is not a Screen and writes nothing, so only F's calls show.
  EXPECT_EQ(log, (Log{"F didLoad", "F willAppear", "F didAppear"}));
  // A navigation controller lends its screens, and gets them back when another tab is chosen.
  tabs->setSelectedIndex(6);
  // The wrapped controller itself is not pushed; its root screen is, so the More bar stays the
  // only navigation bar.
  EXPECT_EQ(more->topViewController(), inner);
  EXPECT_EQ(more->navigationBar()->backButtonTitle(), "More");
  tabs->setSelectedIndex(0);
  EXPECT_EQ(wrapped->topViewController(), inner);
  // Giving the screen back restores its link as well as its place in the stack.
  EXPECT_EQ(inner->navigationController(), wrapped);
}

TEST(UIAlertView, ShowsOverTheWindowAndADismissingTapTellsTheDelegate) {
  AppScene app;
  Log log;
  app.show(Screen::make(log, "A"));
  class AlertLog : public NSObject, public UIAlertViewDelegate {
    NS_CLASS(AlertLog, NSObject)
   public:
    Log entries;
    void alertViewClickedButtonAtIndex(const Ref<UIAlertView>&, NSInteger i) override {
      entries.push_back("clicked " + std::to_string(i));
    }
    void alertViewDidDismissWithButtonIndex(const Ref<UIAlertView>&, NSInteger i) override {
      entries.push_back("dismissed " + std::to_string(i));
    }
  };
  auto delegate = alloc<AlertLog>();
  {
    auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
        "Alert", "Something happened.", delegate, "OK", {"Retry"});
    // The local reference goes out of scope right after this call.
    alert->show();
  }
  // The registry keeps the alert alive while it shows.
  auto shown = UIAlertView::visibleAlerts();
  ASSERT_EQ(shown.size(), 1u);
  auto alert = shown[0];
  EXPECT_EQ(alert->title(), "Alert");
  EXPECT_EQ(alert->buttonTitleAtIndex(alert->cancelButtonIndex()), "OK");
  // Cancel takes the first place, so "Retry" is button 1, the index used for its view and its
  // callbacks below.
  EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
  EXPECT_EQ(alert->superview(), app.window);
  app.window->layoutPass();
  // A tap outside the buttons does nothing; a tap on "Retry" answers 1.
  app.window->tapAtPoint(CGPointMake(10, 10), 0);
  EXPECT_EQ(UIAlertView::visibleAlerts().size(), 1u);
  auto retry = alert->buttonViews()[1];
  CGRect f = retry->frame();
  // The button's frame is in the alert's coordinates, so the conversion starts from the alert and
  // not from the button.
  app.window->tapAtPoint(alert->convertPointToView(CGPointMake(CGRectGetMidX(f), CGRectGetMidY(f)), nullptr), 1);
  // The click is reported before the dismissal, both with the tapped button's index.
  EXPECT_EQ(delegate->entries, (Log{"clicked 1", "dismissed 1"}));
  EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
  // The alert has left the registry, but the references held by this test keep it alive for this
  // check.
  EXPECT_EQ(alert->superview(), nullptr);
}

TEST(UIViewController, RotationReachesEveryControllerOfTheTree) {
  Log log;
  auto a = Screen::make(log, "A");
  auto nav = alloc<UINavigationController>()->initWithRootViewController(a);
  // Called directly on the container with no window: the new orientation, the old one and the
  // duration. The will and did calls both arrive before it returns.
  nav->rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationPortrait, 0.3);
  // No didLoad appears, so telling a screen about a rotation does not load its view.
  EXPECT_EQ(log, (Log{"A willRotate", "A didRotate"}));
}

TEST(UITabBarController, ANavigationTabWithoutAnItemOfItsOwnFollowsItsRoot) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B");
  auto image = UIImage::imageWithCGImage(CGBitmapContextCreateImage(makeBitmap(4, 4)));
  b->tabBarItem()->setImage(image);
  auto nav = alloc<UINavigationController>()->initWithRootViewController(a);
  auto tabs = alloc<UITabBarController>()->init();
  tabs->setViewControllers({nav, Screen::make(log, "C")});
  app.show(tabs);
  // The tab shows the root's own item object, not a copy, so a later change to that item is a
  // change to the tab's.
  EXPECT_EQ(tabs->tabBar()->items().front(), a->tabBarItem());
  // A new root brings its own title and image to the tab at once.
  nav->setViewControllers({b, a});
  EXPECT_EQ(nav->tabBarItem(), b->tabBarItem());
  EXPECT_EQ(tabs->tabBar()->items().front()->title(), "B");
  EXPECT_EQ(tabs->tabBar()->items().front()->image(), image);
  // An item of its own wins over the root's.
  auto own = alloc<UITabBarItem>()->initWithTitleImageTag("Own", nullptr, 0);
  nav->setTabBarItem(own);
  EXPECT_EQ(tabs->tabBar()->items().front(), own);
  // The root is A again, but an item set on the navigation controller itself is no longer replaced
  // by a root's.
  nav->setViewControllers({a});
  EXPECT_EQ(nav->tabBarItem(), own);
}

TEST(UITabBar, ItemsChooseTheirTitleColoursAndWhetherTheirImagesAreTinted) {
  AppScene app;
  Log log;
  auto a = Screen::make(log, "A"), b = Screen::make(log, "B");
  auto white = UIColor::whiteColor(), blue = UIColor::colorWithRedGreenBlueAlpha(0, 0.5, 1, 1);
  for (const auto& s : {a, b}) {
    s->tabBarItem()->setTitleTextAttributesForState(
        NSDictionary::dictionaryWithEntries({{NSForegroundColorAttributeName, white}}), UIControlStateNormal);
  }
  // Only A gets a colour for the selected state. It is the first tab and so the selected one,
  // which lets both states be checked in one picture.
  a->tabBarItem()->setTitleTextAttributesForState(
      NSDictionary::dictionaryWithEntries({{NSForegroundColorAttributeName, blue}}), UIControlStateSelected);
  // A red square: drawn as it is when it keeps its colours, in the tint when it is a template.
  auto red = makeBitmap(60, 60);
  CGContextSetRGBFillColor(red, 1, 0, 0, 1);
  CGContextFillRect(red, CGRectMake(0, 0, 60, 60));
  // 60 pixels at scale 2 make an icon of 30 by 30 points.
  auto square = UIImage::imageWithCGImageScale(CGBitmapContextCreateImage(red), 2);
  a->tabBarItem()->setImage(square->imageWithRenderingMode(UIImageRenderingModeAlwaysOriginal));
  // A's two images differ only in rendering mode. If the selected tab drew the normal image by
  // mistake, its centre would be red instead of blue.
  a->tabBarItem()->setSelectedImage(square);
  b->tabBarItem()->setImage(square->imageWithRenderingMode(UIImageRenderingModeAlwaysOriginal));
  auto tabs = alloc<UITabBarController>()->init();
  tabs->setViewControllers({a, b});
  tabs->tabBar()->setTintColor(blue);
  app.show(tabs);
  const auto& buttons = tabs->tabBar()->buttons();
  EXPECT_TRUE(CGColorEqualToColor(buttons[0]->titleLabel->textColor()->CGColor(), blue->CGColor()))
      << "selected: the selected state's colour";
  EXPECT_TRUE(CGColorEqualToColor(buttons[1]->titleLabel->textColor()->CGColor(), white->CGColor()))
      << "not selected: the normal state's colour";
  // Two pixels a point, matched by the scale set on the context, so points can be turned into
  // pixels by doubling.
  auto screen = makeBitmap(375 * 2, 667 * 2);
  CGContextScaleCTM(screen, 2, 2);
  app.window->layoutPass();
  app.window->renderRectInContext(screen, app.window->bounds());
  auto shot = CGBitmapContextCreateImage(screen);
  auto centreOf = [&](int i) {
    // Image view bounds become window points, and doubling the centre gives the pixel to read: a
    // centre at x 93.75 is read at column 187.
    CGRect icon = buttons[i]->imageView->convertRectToView(buttons[i]->imageView->bounds(), nullptr);
    return CGImageGetPixel(shot, static_cast<size_t>(CGRectGetMidX(icon) * 2),
                           static_cast<size_t>(CGRectGetMidY(icon) * 2));
  };
  CGPixel selected = centreOf(0), plain = centreOf(1);
  // The tint has no red and full blue, and the square the reverse. The limits of 20 and 230 leave
  // room for small rounding differences in drawing.
  EXPECT_LT(selected.r, 20) << "the template image takes the blue tint";
  EXPECT_GT(selected.b, 230);
  EXPECT_GT(plain.r, 230) << "the original image keeps its red";
  EXPECT_LT(plain.b, 20);
}
