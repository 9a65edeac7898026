/*
 * Shows the shared edit menu over a window and checks which titles it offers, where it is placed
 * and what hides it. The menu asks the first responder which actions it can perform, so a view
 * must become first responder and a target rectangle must be set before the menu is made visible.
 * Tapping a title calls the matching method on that view. Menu and first responder outlive a test,
 * so the scene clears both when it ends.
 */
#include "Platform/UIKit/UIMenuController.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIResponderStandardEditActions.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// A view that offers the actions it is told to and counts what it is asked to do.
class EditableBox : public UIView, public UIResponderStandardEditActions {
  NS_CLASS(EditableBox, UIView)
 public:
  std::vector<SEL> offered;
  std::vector<SEL> performed;
  bool canBecomeFirstResponder() const override { return true; }
  // Only this answer decides what the menu shows, so an empty list means no titles at all.
  bool canPerformActionWithSender(const SEL& action, const Ref<NSObject>&) override {
    return std::find(offered.begin(), offered.end(), action) != offered.end();
  }
  // Records the action's name instead of touching a pasteboard, so the tests see what ran and in
  // what order.
  void copy(const Ref<NSObject>&) override { performed.push_back("copy:"); }
  void paste(const Ref<NSObject>&) override { performed.push_back("paste:"); }
};

struct MenuScene {
  // Declared first so that it is in place before the other members are made and removed only after
  // they are gone. A fixed width for each character keeps the menu's measurements the same on
  // every machine.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<EditableBox> box = alloc<EditableBox>();
  Ref<UIMenuController> menu = UIMenuController::sharedMenuController();
  MenuScene() {
    box->initWithFrame(CGRectMake(20, 200, 200, 40));
    window->addSubview(box);
  }
  // Runs before the members are destroyed, while the box can still resign and the menu can still
  // be taken off its window.
  ~MenuScene() {
    menu->setMenuVisible(false);
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
  }
  CGPoint centreOf(CGRect r) { return CGPointMake(CGRectGetMidX(r), CGRectGetMidY(r)); }
};
}  // namespace

TEST(UIMenuController, OffersWhatTheFirstResponderCanDoAndRunsTheTappedAction) {
  MenuScene s;
  s.box->offered = {"copy:", "paste:"};
  ASSERT_TRUE(s.box->becomeFirstResponder());
  s.menu->setTargetRectInView(CGRectMake(60, 0, 62, 62), s.box);
  s.menu->setMenuVisibleAnimated(true, true);
  ASSERT_TRUE(s.menu->isMenuVisible());
  EXPECT_EQ(s.menu->visibleItemTitles(), (std::vector<std::string>{"Copy", "Paste"}));
  // Above the target, centred on it, within the window.
  const CGRect frame = s.menu->menuFrame();
  // The box, and the target with it, starts at y = 200, so the menu's lower edge must lie above
  // that.
  EXPECT_LT(CGRectGetMaxY(frame), 200);
  // The box starts at x = 20, the target 60 into it, and half its 62 points is 31: the middle is
  // at 111.
  EXPECT_NEAR(CGRectGetMidX(frame), 20 + 60 + 31, 1);

  // The first title is "Copy": a tap on its half runs copy: and hides the menu.
  s.window->tapAtPoint(CGPointMake(frame.origin.x + 8, CGRectGetMidY(frame)), 0);
  EXPECT_EQ(s.box->performed, std::vector<SEL>{"copy:"});
  EXPECT_FALSE(s.menu->isMenuVisible());
}

TEST(UIMenuController, ATouchElsewhereHidesIt) {
  MenuScene s;
  s.box->offered = {"copy:"};
  ASSERT_TRUE(s.box->becomeFirstResponder());
  s.menu->setTargetRectInView(CGRectMake(0, 0, 62, 62), s.box);
  s.menu->setMenuVisible(true);
  ASSERT_TRUE(s.menu->isMenuVisible());
  // The point is outside the box and the menu, so the tap may only dismiss: no action runs.
  s.window->tapAtPoint(CGPointMake(300, 460), 1);
  EXPECT_FALSE(s.menu->isMenuVisible());
  EXPECT_TRUE(s.box->performed.empty());
}

TEST(UIMenuController, StaysHiddenWithNothingToOfferOrNoWindow) {
  MenuScene s;
  ASSERT_TRUE(s.box->becomeFirstResponder());
  s.menu->setTargetRectInView(CGRectMake(0, 0, 62, 62), s.box);
  s.menu->setMenuVisible(true);  // the box offers no action
  EXPECT_FALSE(s.menu->isMenuVisible());
  EXPECT_EQ(s.menu->menuFrame(), CGRectZero);

  // Never added to a window, so the menu has nowhere to appear. Its offered action does not help.
  auto loose = alloc<EditableBox>()->initWithFrame(CGRectMake(0, 0, 10, 10));
  cast<EditableBox>(loose)->offered = {"copy:"};
  s.menu->setTargetRectInView(CGRectMake(0, 0, 62, 62), loose);
  s.menu->setMenuVisible(true);
  EXPECT_FALSE(s.menu->isMenuVisible());

  // Near the top there is no room above: the menu goes below the target.
  s.box->offered = {"copy:"};
  // The box now starts at y = 10 and the target is 62 high, so it ends at 72 and the menu must
  // start there or lower.
  s.box->setFrame(CGRectMake(20, 10, 200, 40));
  s.menu->setTargetRectInView(CGRectMake(0, 0, 62, 62), s.box);
  s.menu->setMenuVisible(true);
  ASSERT_TRUE(s.menu->isMenuVisible());
  EXPECT_GE(s.menu->menuFrame().origin.y, 10 + 62);
}
