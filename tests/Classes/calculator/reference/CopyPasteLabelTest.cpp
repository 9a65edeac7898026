/*
 * Taps a label in a small window and checks that a double tap opens a menu whose Copy item puts
 * the label's text on the general pasteboard, and that a single tap closes the menu. The menu, the
 * pasteboard and the first responder are shared by the process, so the scene cleans up after
 * itself.
 */
#include "Classes/calculator/reference/CopyPasteLabel.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIMenuController.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
struct LabelScene {
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<CopyPasteLabel> label = alloc<CopyPasteLabel>()->initWithFrame(CGRectMake(15, 200, 290, 100));
  Ref<UIMenuController> menu = UIMenuController::sharedMenuController();
  LabelScene() {
    label->setText("e^(iπ) + 1 = 0");
    window->addSubview(label);
  }
  ~LabelScene() {
    // Both are process-wide: a menu left open would change what the first tap of the next test
    // does.
    menu->setMenuVisible(false);
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
  }
};
}  // namespace

TEST(CopyPasteLabel, ADoubleTapOffersCopyWhichPutsTheTextOnThePasteboard) {
  LabelScene s;
  // A known text, so an earlier copy cannot satisfy the check at the end.
  UIPasteboard::generalPasteboard()->setString("before");
  // The label starts at (15, 200), so this point is (85, 50) inside it, the origin used for the
  // menu's rectangle below.
  s.window->tapAtPoint(CGPointMake(100, 250), 0);
  EXPECT_FALSE(s.menu->isMenuVisible()) << "a single tap with no menu does nothing";
  s.window->tapAtPoint(CGPointMake(100, 250), 0.1);
  ASSERT_TRUE(s.menu->isMenuVisible());
  EXPECT_TRUE(s.label->isFirstResponder());
  EXPECT_EQ(s.menu->visibleItemTitles(), std::vector<std::string>{"Copy"});
  // The menu points at the square just right of and below the touch.
  EXPECT_EQ(CopyPasteLabel::rectFromOriginInset(CGPointMake(85, 50), 1), CGRectMake(86, 51, 62, 62));
  const CGRect frame = s.menu->menuFrame();
  // Copy is the only item, so the middle of the menu hits it.
  s.window->tapAtPoint(CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame)), 2);
  EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), std::optional<std::string>("e^(iπ) + 1 = 0"));
  EXPECT_EQ(UIPasteboard::generalPasteboard()->valueForPasteboardType(UIPasteboardTypeText)->description(),
            "e^(iπ) + 1 = 0");
  EXPECT_FALSE(s.menu->isMenuVisible());
}

TEST(CopyPasteLabel, ASingleTapHidesTheMenuAndKeepsTheLabelFirstResponder) {
  LabelScene s;
  ASSERT_TRUE(s.label->becomeFirstResponder());
  s.menu->setTargetRectInView(CopyPasteLabel::rectFromOriginInset(CGPointZero, 1), s.label);
  s.menu->setMenuVisible(true);
  ASSERT_TRUE(s.menu->isMenuVisible());
  UITouchSet touches{alloc<UITouch>()->initWithIdentifier(1, s.window, s.label, CGPointMake(100, 250), 5, 1)};
  s.label->touchesEnded(touches, nullptr);
  EXPECT_FALSE(s.menu->isMenuVisible());
  EXPECT_TRUE(s.label->isFirstResponder());
  EXPECT_TRUE(s.label->canPerformActionWithSender("copy:", nullptr));
  for (const char* other : {"cut:", "paste:", "select:", "selectAll:", "delete:"})
    EXPECT_FALSE(s.label->canPerformActionWithSender(other, nullptr)) << other;
  EXPECT_TRUE(s.label->isUserInteractionEnabled());
}
