/*
 * Feeds touches and code-driven scrolls to a scroll view in a window and checks the content offset
 * that results. The shared scene has content 1000 high in a view 400 high, so without insets the
 * vertical offset runs from 0 to 600. A delegate records offsets and the start and end of drags,
 * and a subview in the last test shows what becomes of a touch once it turns into a drag.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
class ScrollLog : public NSObject, public UIScrollViewDelegate {
  NS_CLASS(ScrollLog, NSObject)
 public:
  std::vector<CGPoint> offsets;
  int beganDragging = 0, endedDragging = 0;
  // Stores the offset read during the callback, so the log shows what a delegate sees at that
  // moment.
  void scrollViewDidScroll(const Ref<UIScrollView>& s) override { offsets.push_back(s->contentOffset()); }
  void scrollViewWillBeginDragging(const Ref<UIScrollView>&) override { ++beganDragging; }
  void scrollViewDidEndDraggingWillDecelerate(const Ref<UIScrollView>&, bool) override { ++endedDragging; }
};

struct ScrollScene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UIScrollView> scroll = alloc<UIScrollView>()->initWithFrame(CGRectMake(0, 0, 320, 400));
  Ref<ScrollLog> log = alloc<ScrollLog>();
  ScrollScene() {
    window->addSubview(scroll);
    scroll->setContentSize(CGSizeMake(320, 1000));
    scroll->setDelegate(log);
  }
};
}  // namespace

TEST(UIScrollView, DraggingMovesTheContentWithTheFingerAndClampsAtTheEdges) {
  ScrollScene s;
  s.window->touchBegan(1, CGPointMake(100, 300), 0);
  s.window->touchMoved(1, CGPointMake(100, 280), 0.1);
  s.window->touchMoved(1, CGPointMake(100, 200), 0.2);
  EXPECT_TRUE(s.scroll->isDragging());
  // The content follows the finger from where it first touched: 300 - 200 = 100.
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 100));
  // Pulling down past the top stops at the top: no bounce.
  s.window->touchMoved(1, CGPointMake(100, 450), 0.3);
  // At 450 the finger is 150 below its start, which would give -150, so the offset is held at 0.
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 0));
  s.window->touchEnded(1, CGPointMake(100, 450), 0.4);
  EXPECT_FALSE(s.scroll->isDragging());
  EXPECT_EQ(s.log->beganDragging, 1);
  EXPECT_EQ(s.log->endedDragging, 1);
  // And past the bottom at the bottom.
  s.window->touchBegan(2, CGPointMake(100, 390), 1);
  // The finger travels 1190 points up, far more than the 600 available.
  s.window->touchMoved(2, CGPointMake(100, -800), 1.1);
  s.window->touchEnded(2, CGPointMake(100, -800), 1.2);
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 600));
  EXPECT_EQ(s.log->offsets.back(), CGPointMake(0, 600));
}

TEST(UIScrollView, InsetsWidenTheRangeOfOffsets) {
  ScrollScene s;
  s.scroll->setContentInset(UIEdgeInsetsMake(20, 0, 30, 0));
  EXPECT_EQ(s.scroll->minimumContentOffset(), CGPointMake(0, -20));
  // The largest offset is content plus bottom inset less the view's height: 1000 + 30 - 400 = 630.
  EXPECT_EQ(s.scroll->maximumContentOffset(), CGPointMake(0, 630));
  // Content smaller than the view cannot move, and the finger's drag stays with the content.
  s.scroll->setContentSize(CGSizeMake(320, 100));
  // Here 100 + 30 - 400 = -270 would fall below the minimum, so the maximum is raised to the
  // minimum, -20.
  EXPECT_EQ(s.scroll->maximumContentOffset(), CGPointMake(0, -20));
}

TEST(UIScrollView, ScrollRectToVisibleMovesTheLeast) {
  ScrollScene s;
  s.scroll->scrollRectToVisibleAnimated(CGRectMake(0, 500, 10, 50), false);
  // The rectangle ends at 550, and 550 - 400 = 150 just brings its lower edge into view.
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 150));
  s.scroll->scrollRectToVisibleAnimated(CGRectMake(0, 200, 10, 50), false);  // already in view
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 150));
  // This one starts above the visible part, so its top edge decides: the offset becomes 100.
  s.scroll->scrollRectToVisibleAnimated(CGRectMake(0, 100, 10, 50), false);
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 100));
  // Its lower edge asks for 5050 - 400 = 4650, beyond the content, so the offset stops at 600.
  s.scroll->scrollRectToVisibleAnimated(CGRectMake(0, 5000, 10, 50), false);
  EXPECT_EQ(s.scroll->contentOffset(), CGPointMake(0, 600));
}

TEST(UIScrollView, ADragCancelsTheTouchOfTheContentUnderIt) {
  ScrollScene s;
  struct Log : UIView {
    std::vector<std::string> log;
    void touchesBegan(const UITouchSet&, UIEvent*) override { log.push_back("began"); }
    void touchesEnded(const UITouchSet&, UIEvent*) override { log.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, UIEvent*) override { log.push_back("cancelled"); }
  };
  auto row = alloc<Log>();
  row->initWithFrame(CGRectMake(0, 0, 320, 100));
  s.scroll->addSubview(row);
  s.window->tapAtPoint(CGPointMake(50, 50), 0);
  s.window->touchBegan(1, CGPointMake(50, 50), 1);
  s.window->touchMoved(1, CGPointMake(50, 10), 1.1);
  s.window->touchEnded(1, CGPointMake(50, 10), 1.2);
  // The tap gives began and ended. The drag gives began and cancelled with no ended, so the row
  // never mistakes a scroll for a tap.
  EXPECT_EQ(row->log, (std::vector<std::string>{"began", "ended", "began", "cancelled"}));
}
