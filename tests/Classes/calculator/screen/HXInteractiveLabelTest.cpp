// The interactive label: touches as positions in its text, its cursor and its loupe.
#include "Classes/calculator/screen/HXInteractiveLabel.h"

#include <gtest/gtest.h>

#include "Classes/calculator/screen/HXCursorView.h"
#include "Classes/calculator/screen/HXKeyboardLabel.h"
#include "Classes/calculator/screen/HXMagnifyingGlassView.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/calculator/ModelTestSupport.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {
using model_test::ModelTest;

// Records what the label tells its owner.
class LabelOwner : public HXInteractiveLabelDelegate {
 public:
  std::vector<double> taps, presses;
  std::vector<std::string> typed;
  int updates = 0;
  void wasTappedAtCursorPositionWithinDisplayString(double p) override { taps.push_back(p); }
  void wasLongPressedAtCursorPositionWithinDisplayString(double p) override { presses.push_back(p); }
  void interactiveLabelDidUpdate() override { ++updates; }
  void qvInsertText(const std::string& t) override { typed.push_back(t); }
  void qvDeleteBackward() override { typed.push_back("⌫"); }
  bool qvHasText() override { return false; }
};

class InteractiveLabel : public ModelTest {
 protected:
  ScopedCountingTextMeasurer measurer;
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UIView> container = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  std::shared_ptr<LabelOwner> owner = std::make_shared<LabelOwner>();

  void SetUp() override {
    ModelTest::SetUp();
    window->addSubview(container);
  }
  void TearDown() override {
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
    ModelTest::TearDown();
  }
  Ref<HXInteractiveLabel> label(const std::string& words, CGRect frame = CGRectMake(0, 0, 200, 20)) {
    auto sheet = alloc<QVStyleSheet>()->init();
    sheet->setFont(UIFont::systemFontOfSize(10));  // 6 points a character
    auto l = alloc<HXInteractiveLabel>()->initWithFrameModelStylesheet(
        frame, alloc<ExpressionWithTokenArray>()->initWithString(words), sheet);
    l->setInteractiveLabelDelegate(owner);
    container->addSubview(l);
    l->updateWithCursor(false);
    return l;
  }
};
}  // namespace

TEST_F(InteractiveLabel, ATouchBecomesAFractionalPositionInTheText) {
  auto l = label("1 2 3 4 5");  // "12345", 30 points wide from x = 1
  struct Case {
    CGFloat x;
    double index;
  };
  for (const Case& c : {Case{0, 0},                  // left of the text
                        Case{100, 5},                // right of it
                        Case{13, 2},                 // within 2 points of a boundary: that boundary
                        Case{16, 3}, Case{15, 2.5},  // between two boundaries: where the touch lies between them
                        Case{9.5, 9.5 / 6}}) {
    EXPECT_DOUBLE_EQ(l->cursorIndexForPoint(CGPointMake(c.x, 5)), c.index) << c.x;
  }
  EXPECT_EQ(label("")->cursorIndexForPoint(CGPointMake(50, 5)), 0) << "an empty label";
  // Right-aligned and wider than the label, the text starts left of it.
  auto wide = label("1 2 3 4 5", CGRectMake(0, 30, 20, 20));
  wide->setTextAlignment(NSTextAlignmentRight);
  EXPECT_EQ(wide->textX(), 1 + 20 - 30);
  EXPECT_DOUBLE_EQ(wide->cursorIndexForPoint(CGPointMake(-9 + 12, 5)), 2);
}

TEST_F(InteractiveLabel, TheWalkStopsAtTheEndsWhenMeasuredWidthsFallShort) {
  auto l = label("1 2 3 4 5");
  ASSERT_EQ(l->textWidth(), 30);  // measured once and kept
  // From now on every substring measures half its width, as if kerned: no boundary reaches the
  // touch, and the walk stops at the text's end instead of running past it.
  auto plain = std::make_shared<FixedWidthTextMeasurer>();
  measurer->answer = [plain](const TextBlock& block, CGSize box) {
    CGSize s = plain->sizeOfText(block, box);
    return CGSizeMake(s.width / 2, s.height);
  };
  EXPECT_EQ(l->cursorIndexForPoint(CGPointMake(26, 5)), 5);
  // Between the halved boundaries 2 (at 6) and 3 (at 9), from the estimate 1 (at 3).
  std::size_t measured = l->substringMeasurements();
  EXPECT_DOUBLE_EQ(l->cursorIndexForPoint(CGPointMake(8, 5)), 2 + 2.0 / 3);
  EXPECT_EQ(l->substringMeasurements() - measured, 3u);
}

TEST_F(InteractiveLabel, TapsAndLongPressesReachTheOwnerAndTheLoupeFollows) {
  auto l = label("1 2 3 4 5");
  window->tapAtPoint(CGPointMake(13, 5), 0);
  EXPECT_EQ(owner->taps, std::vector<double>{2});
  // A long press: the owner hears each change; the loupe shows while the label is first responder.
  l->updateWithCursor(true);
  window->touchBegan(7, CGPointMake(19, 5), 10);
  window->advanceTimeTo(10.3);
  ASSERT_EQ(owner->presses.size(), 1u);
  ASSERT_TRUE(l->magnifyingGlassView());
  EXPECT_EQ(l->magnifyingGlassView()->superview(), container);
  window->touchMoved(7, CGPointMake(25, 5), 10.4);
  EXPECT_EQ(owner->presses.back(), 4);
  window->touchEnded(7, CGPointMake(25, 5), 10.5);
  EXPECT_FALSE(l->magnifyingGlassView()) << "the press ended";
  EXPECT_EQ(owner->presses.size(), 3u);
}

TEST_F(InteractiveLabel, TheLoupeFlipsAboveAndBelowWithHysteresis) {
  auto l = label("1 2 3", CGRectMake(0, 0, 200, 20));
  l->updateWithCursor(true);
  auto loupe = alloc<HXMagnifyingGlassView>()->initWithFrameInteractiveLabelScaleFactor(CGRectZero, l, 2);
  container->addSubview(loupe);
  ASSERT_EQ(loupe->bounds().size, CGSizeMake(100, 100)) << "a phone's smallest loupe";
  struct Step {
    CGFloat fingerY;
    int place;  // 1 above, 2 below
    CGFloat centreY;
  };
  // The loupe goes above once its top is 20 points inside the container, and back below once it
  // would stick out 20 points.
  for (const Step& s : {Step{150, 2, 230}, Step{175, 2, 255}, Step{185, 1, 75}, Step{170, 1, 60}, Step{135, 2, 215}}) {
    loupe->setCenterInInteractiveLabel(CGPointMake(40, s.fingerY));
    loupe->updateCenterBasedOnInteractiveLabel();
    EXPECT_EQ(loupe->isAboveInteractiveLabel(), s.place) << s.fingerY;
    EXPECT_EQ(loupe->center(), CGPointMake(40, s.centreY)) << s.fingerY;
  }
}

TEST_F(InteractiveLabel, TheLoupeDrawsOneImagePerFocusAndOnlyItsRingWhenNoImageFits) {
  auto l = label("1 2 3");
  l->updateWithCursor(true);
  l->showMagnifyingGlassForTouchAtPoint(CGPointMake(10, 5));
  auto loupe = l->magnifyingGlassView();
  ASSERT_TRUE(loupe);
  EXPECT_TRUE(loupe->cacheContentImage());
  loupe->cacheContentImage();
  EXPECT_EQ(loupe->imagesMade(), 1u) << "moving the finger reuses the picture";
  l->setFocusRange(NSMakeRange(1, 0));
  loupe->cacheContentImage();
  EXPECT_EQ(loupe->imagesMade(), 2u) << "a new focus, a new picture";
  EXPECT_EQ(UIResponder::currentFirstResponder(), std::static_pointer_cast<UIResponder>(l))
      << "the loupe's copy never takes first responder";
  // A label too wide for an image context: the ring is drawn, no image, and no context is closed
  // that the loupe did not open.
  auto huge = label("1", CGRectMake(0, 40, 20000, 20));
  huge->updateWithCursor(true);
  huge->showMagnifyingGlassForTouchAtPoint(CGPointMake(10, 5));
  EXPECT_FALSE(huge->magnifyingGlassView()->cacheContentImage());
  EXPECT_EQ(huge->magnifyingGlassView()->imagesMade(), 0u);
}

TEST_F(InteractiveLabel, EveryCursorUpdateRestartsTheBlinkWithTheBarShown) {
  ScopedManualRunLoopClock clock;
  auto l = label("1 2");
  l->updateWithCursor(true);
  auto cursor = cast<HXCursorView>(l->focusView());
  ASSERT_TRUE(cursor);
  EXPECT_FALSE(cursor->isHidden());
  EXPECT_EQ(cursor->frame(), CGRectMake(12 + 1 - 3, 0, 3, 20)) << "ending where the cursor's character ends";
  NSRunLoop::mainRunLoop()->runForTimeInterval(0.6);
  EXPECT_TRUE(cursor->isHidden()) << "half a second later the bar blinks off";
  l->updateWithCursor(true);
  EXPECT_FALSE(cursor->isHidden()) << "an update shows it again";
  NSRunLoop::mainRunLoop()->runForTimeInterval(0.3);
  EXPECT_FALSE(cursor->isHidden()) << "and the blink starts over";
  // Leaving the window stops the timer; without the cursor the bar hides.
  l->removeFromSuperview();
  EXPECT_FALSE(cursor->blinkTimer());
  l->updateWithCursor(false);
  EXPECT_TRUE(cursor->isHidden());
}

TEST_F(InteractiveLabel, AKeyboardLabelPassesTypingOnAndShowsItsPlaceholder) {
  auto sheet = alloc<QVStyleSheet>()->init();
  auto k = alloc<HXKeyboardLabel>()->initWithFrameModelStylesheet(
      CGRectMake(0, 100, 100, 20), alloc<ExpressionWithTokenArray>()->initWithString(""), sheet);
  k->setInteractiveLabelDelegate(owner);
  container->addSubview(k);
  k->setPlaceholder("A");
  EXPECT_FALSE(k->hasText());
  k->insertText("x");
  k->insertText("\n");
  k->deleteBackward();
  EXPECT_EQ(owner->typed, (std::vector<std::string>{"x", "\n", "⌫"}));
  // A plain interactive label takes no typing from the host: it is no key input.
  EXPECT_FALSE(dynamic_cast<UIKeyInput*>(label("1").get()));
}
