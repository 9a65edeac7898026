/*
 * Checks a segmented control's selection from code and by tap, its title labels and its drawn
 * fill. The scene puts three segments in a 240-point control at x = 10, so each is 80 wide, and
 * its handler records the selected index on every value change. Selections made in code must leave
 * that record empty, while taps that change the selection add to it.
 */
#include "Platform/UIKit/UISegmentedControl.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/BitmapFixture.h"

namespace {
// The measurer is declared first, so it is in place before the control is built and is destroyed
// after it. That keeps text widths independent of installed fonts.
struct SegmentsScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 100));
  Ref<UISegmentedControl> control = alloc<UISegmentedControl>()->initWithItems({"decimal", "fraction", "mixed"});
  std::vector<NSInteger> changes;
  SegmentsScene() {
    window->setBackgroundColor(UIColor::whiteColor());
    control->setFrame(CGRectMake(10, 10, 240, 30));
    window->addSubview(control);
    window->layoutPass();
    control->addTargetActionForControlEvents(
        nullptr, [this](const Ref<UIControl>&, UIEvent*) { changes.push_back(control->selectedSegmentIndex()); },
        UIControlEventValueChanged);
  }
  std::string script() const { return control->scriptTexts().front().text; }
};
}  // namespace

TEST(UISegmentedControl, SelectsOneSegmentOrNone) {
  SegmentsScene s;
  EXPECT_EQ(s.control->numberOfSegments(), 3u);
  EXPECT_EQ(s.control->titleForSegmentAtIndex(1), "fraction");
  // An index past the end gives an empty title instead of failing.
  EXPECT_EQ(s.control->titleForSegmentAtIndex(3), "");
  EXPECT_EQ(s.control->selectedSegmentIndex(), UISegmentedControlNoSegment);
  EXPECT_EQ(s.control->scriptTexts().front().kind, "segments");
  EXPECT_EQ(s.script(), "-1 decimal|fraction|mixed");
  s.control->setSelectedSegmentIndex(2);
  EXPECT_EQ(s.script(), "2 decimal|fraction|mixed");
  // An index outside the segments selects none.
  for (NSInteger outside : {3, 7, -2}) {
    // Starting again from segment 2 makes each outside index clear a real selection. Index 3 is
    // the first one past the end.
    s.control->setSelectedSegmentIndex(2);
    s.control->setSelectedSegmentIndex(outside);
    EXPECT_EQ(s.control->selectedSegmentIndex(), UISegmentedControlNoSegment) << outside;
  }
  EXPECT_TRUE(s.changes.empty());
  // Sized to fit by default: the widest title and its padding, three times.
  auto fitted = alloc<UISegmentedControl>()->initWithItems({"No", "Yes"});
  EXPECT_EQ(fitted->frame().size.height, UISegmentedControl::kDefaultHeight);
  EXPECT_GT(fitted->frame().size.width, 2 * fitted->subviews().front()->sizeThatFits(CGSizeZero).width);
}

TEST(UISegmentedControl, ATapSelectsTheSegmentUnderTheFinger) {
  SegmentsScene s;
  // 120 points into the control lies in the middle segment, which spans 80 to 160.
  s.window->tapAtPoint(CGPointMake(10 + 120, 25), 0);  // the middle third
  EXPECT_EQ(s.control->selectedSegmentIndex(), 1);
  s.window->tapAtPoint(CGPointMake(10 + 239, 25), 1);  // the right edge
  EXPECT_EQ(s.control->selectedSegmentIndex(), 2);
  s.window->tapAtPoint(CGPointMake(10 + 239, 25), 2);  // again: no change, nothing sent
  EXPECT_EQ(s.changes, (std::vector<NSInteger>{1, 2}));
}

TEST(UISegmentedControl, EachTitleIsALabelOverItsSegmentInTheSelectionsColours) {
  SegmentsScene s;
  s.control->setSelectedSegmentIndex(0);
  s.window->layoutPass();
  ASSERT_EQ(s.control->subviews().size(), 3u);
  auto middle = cast<UILabel>(s.control->subviews()[1]);
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->text(), "fraction");
  // The label is inset by 2 points on both sides of its segment: 80 + 2 = 82 and 80 - 4 = 76.
  EXPECT_EQ(middle->frame(), CGRectMake(82, 0, 76, 30));
  EXPECT_TRUE(cast<UILabel>(s.control->subviews()[0])->textColor()->isEqual(UIColor::whiteColor().get()));
  EXPECT_TRUE(middle->textColor()->isEqual(UIButton::defaultTintColor().get()));
  // The selected segment is filled with the tint, the others stay clear.
  auto ctx = makeBitmap(320, 100);
  s.window->renderRectInContext(ctx, s.window->bounds());
  CGFloat r = 0, g = 0, b = 0, a = 0;
  UIButton::defaultTintColor()->getRedGreenBlueAlpha(&r, &g, &b, &a);
  // Sampled 4 points in from the corner, clear of the centred title. The tint's components run
  // from 0 to 1 and are scaled to 255 and rounded to match the bitmap.
  EXPECT_PIXEL(ctx, 10 + 4, 10 + 4, int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255)),
               255);
  // 200 points in is the third segment, unselected, so the window's white shows through.
  EXPECT_PIXEL(ctx, 10 + 200, 10 + 4, 255, 255, 255, 255);
}
