/*
 * Checks where the date calculator's subviews land at given screen sizes. laidOutIn wraps the
 * content, lays the container out and hands back the content, whose frames the layout tests then
 * read. The tablet test expects fixed numbers, while the phone test works many of its expectations
 * out from the font size F. The last test leaves layout aside and makes the screen's controller
 * from a dictionary that names its class.
 */
#include "Classes/converters/dates/DateCalculatorView.h"

#include <gtest/gtest.h>

#include "Classes/converters/dates/DateCalculatorContainerView.h"
#include "Classes/converters/dates/DateCalculatorViewController.h"
#include "Classes/converters/dates/HXDateView.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITabBar.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

namespace {
// The content as the container gives it on a screen of that size below the status bar.
Ref<DateCalculatorView> laidOutIn(CGSize screen, CGRect* contentFrame = nullptr) {
  auto content = alloc<DateCalculatorView>()->init();
  auto wrapper = alloc<DateCalculatorTitleAndContentWrapperView>()->initWithContentViewTitleView(content, nullptr);
  auto container = alloc<DateCalculatorContainerView>()->initWithFrame(CGRectMake(0, 20, screen.width, screen.height));
  container->setContentView(wrapper);
  // Layout has to run before any frame is read, since the expected positions are its result.
  container->layoutIfNeeded();
  // This frame is in the container's own coordinates, so the 20 points above the container do not
  // count: a height of 748 gives y = 19, not 39.
  if (contentFrame) *contentFrame = wrapper->frame();
  return content;
}
}  // namespace

TEST(DateCalculatorView, CentresAtMostATallPhoneSizedContentOnATablet) {
  CGRect frame;
  auto view = laidOutIn(CGSizeMake(1024, 748), &frame);
  // Centred both ways: (1024 − 500) / 2 = 262 and (748 − 710) / 2 = 19.
  EXPECT_EQ(frame, CGRectMake(262, 19, 500, 710));
  EXPECT_EQ(view->frame(), CGRectMake(0, 0, 500, 710)) << "no title: the content fills the wrapper";
  EXPECT_EQ(view->OKCancelFontSize(), 30);
  // m = int(0.2 × 710 − 70 − 20) = 52 on a phone-idiom run; the date row is 2.5 F high.
  EXPECT_EQ(view->genericVerticalMargin(), 52);
  EXPECT_EQ(view->date1View()->frame().size.height, 75);
  // The picker takes the top 216 points, and the dates follow after a gap of 36.
  EXPECT_EQ(view->date1View()->frame().origin.y, 36 + 216);
  // The picker stays 320 wide and is centred in the content: (500 − 320) / 2 = 90.
  EXPECT_EQ(view->datePicker()->frame(), CGRectMake(90, 0, 320, 216));
  EXPECT_EQ(view->tabBar()->frame().origin.y, 710 - 50);
  EXPECT_EQ(view->date1View()->dayLabelFontSize(), 19);
  EXPECT_EQ(view->date1View()->dateLabelFontSize(), 22);
}

TEST(DateCalculatorView, LaysOutAPhone320Wide) {
  struct Case {
    CGSize screen;
    // The two dates mirror each other: at 320 wide the left one spans 5 to 152 and the right one
    // 168 to 315, which leaves 5 on either side.
    CGFloat F, dateWidth, date1X, date2X, rowHeight;
  };
  const Case cases[] = {
      {{320, 548}, 20, 147, 5, 168, 50},
      {{320, 460}, 20, 147, 5, 168, 40},  // 500 high or less: rows of 40
      {{375, 647}, 23, 154.75, 18.75, 201.5, 57.5},
  };
  for (const auto& c : cases) {
    auto view = laidOutIn(c.screen);
    EXPECT_EQ(view->OKCancelFontSize(), c.F) << c.screen.width;
    const CGRect d1 = view->date1View()->frame(), d2 = view->date2View()->frame();
    EXPECT_DOUBLE_EQ(d1.size.width, c.dateWidth) << c.screen.width;
    EXPECT_DOUBLE_EQ(d1.origin.x, c.date1X) << c.screen.width;
    EXPECT_DOUBLE_EQ(d2.origin.x, c.date2X) << c.screen.width;
    EXPECT_DOUBLE_EQ(d1.size.height, c.rowHeight) << c.screen.width;
    // Each button must cover its date view exactly, so moving a date without its button fails
    // here.
    EXPECT_EQ(view->date1Button()->frame(), d1);
    EXPECT_EQ(view->date2Button()->frame(), d2);
    EXPECT_EQ(view->dashLabel()->frame(), CGRectMake((c.screen.width - c.F) / 2, d1.origin.y, c.F, c.rowHeight));
    // Below the dates: "was" after the margin, the difference, then OK and Cancel side by side,
    // each ⌊(W − F)/2⌋ wide less the spacing of ⌊1.7 F⌋.
    const CGFloat m = view->genericVerticalMargin();
    const CGRect text = view->differenceTextLabel()->frame(), difference = view->differenceLabel()->frame();
    EXPECT_DOUBLE_EQ(text.origin.y, CGRectGetMaxY(d1) + m);
    // The gap is the margin less 20, held at zero when m is under 20 so that the difference does
    // not slide up over the text.
    EXPECT_DOUBLE_EQ(difference.origin.y, CGRectGetMaxY(text) + std::max<CGFloat>(0, m - 20));
    const CGRect ok = view->okButton()->frame(), cancel = view->cancelButton()->frame();
    // At 320 wide F = 20 gives a cell of 150 and a spacing of 34, so a button is 116 wide; at 375,
    // F = 23 gives 176, 39 and 137.
    const CGFloat cell = std::floor((c.screen.width - c.F) / 2), spacing = std::floor(1.7 * c.F);
    EXPECT_DOUBLE_EQ(ok.size.width, cell - spacing) << c.screen.width;
    EXPECT_DOUBLE_EQ(cancel.origin.x - ok.origin.x, cell);
    EXPECT_LT(ok.origin.x, cancel.origin.x) << "OK on the left";
    // This is a lower bound: the buttons may sit further down, but no closer than m.
    EXPECT_GE(ok.origin.y, CGRectGetMaxY(difference) + m);
  }
}

TEST(DateCalculatorView, AResourceListMayNameTheScreen) {
  auto made = NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(
      NSDictionary::dictionaryWithEntries(
          {{"class", std::static_pointer_cast<NSObject>(NSString::stringWithString("DateCalculatorViewController"))}}),
      nullptr);
  // The assertion ends the test before a null is used, should the name not lead to this
  // controller.
  auto screen = cast<DateCalculatorViewController>(made);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
}
