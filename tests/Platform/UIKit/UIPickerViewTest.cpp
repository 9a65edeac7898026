/*
 * Runs picker and date picker wheels in small windows, feeding them rows, selections from code and
 * synthetic touches, then compares the resulting rows, events and pixels. The scene structs build
 * window and control and lay them out in their constructors, so a test that uses one starts with
 * its wheels in place. For the plain picker one object is both data source and delegate: it
 * supplies the rows and records the selections reported to it. The date picker tests count
 * value-changed events and fix the time zone and locale through environment variables, because
 * dates and wheel order depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIPickerView.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Two wheels: letters (a reused label per row) and numbers (titles only).
class Wheels : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
  NS_CLASS(Wheels, NSObject)
 public:
  std::vector<std::string> letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  NSInteger numbers = 3;
  // Pairs of component and row, the reverse of the order in which the delegate method receives
  // them.
  std::vector<std::pair<NSInteger, NSInteger>> selections;
  int viewsMade = 0;

  NSInteger numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 2; }
  NSInteger pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&, NSInteger c) override {
    return c == 0 ? static_cast<NSInteger>(letters.size()) : numbers;
  }
  CGFloat pickerViewWidthForComponent(const Ref<UIPickerView>&, NSInteger c) override { return c == 0 ? 100 : 60; }
  CGFloat pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) override { return 40; }
  // Returning null for the numbers wheel makes the picker fall back to the title method, so one
  // delegate exercises both ways of filling a row.
  Ref<UIView> pickerViewViewForRowForComponentReusingView(const Ref<UIPickerView>&, NSInteger row, NSInteger c,
                                                          const Ref<UIView>& reusing) override {
    if (c != 0) return nullptr;
    // The cast gives null when there is no view to reuse, and a new label is then made and
    // counted. The text is set in both cases, because a reused label still carries its former
    // row's letter.
    auto label = cast<UILabel>(reusing);
    if (!label) {
      ++viewsMade;
      label = alloc<UILabel>()->initWithFrame(CGRectMake(0, 0, 100, 40));
    }
    label->setText(letters[static_cast<size_t>(row)]);
    return label;
  }
  std::optional<std::string> pickerViewTitleForRowForComponent(const Ref<UIPickerView>&, NSInteger row,
                                                               NSInteger) override {
    // Titles differ from row indexes so that a mix-up shows: row 2 reads "20".
    return std::to_string(row * 10);
  }
  void pickerViewDidSelectRowInComponent(const Ref<UIPickerView>&, NSInteger row, NSInteger c) override {
    selections.emplace_back(c, row);
  }
};

struct PickerScene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 300));
  Ref<UIPickerView> picker = alloc<UIPickerView>()->initWithFrame(CGRectMake(0, 50, 320, 200));
  Ref<Wheels> wheels = alloc<Wheels>();
  PickerScene() {
    picker->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(wheels));
    picker->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(wheels));
    picker->setShowsSelectionIndicator(true);
    window->addSubview(picker);
    window->layoutPass();
  }
  // Joins kind and text with a colon: the kind "wheel" and the text "0 a" give "wheel:0 a", where
  // 0 is the component and "a" its selected row.
  std::vector<std::string> wheelTexts() const {
    std::vector<std::string> out;
    for (const auto& t : picker->scriptTexts()) out.push_back(t.kind + ":" + t.text);
    return out;
  }
};

// The wheels are centred: 100 + 5 + 60 = 165 wide, so the letters start at x = 77.5 and the numbers
// at 182.5; the middle row's centre is at y = 50 + 100 in the window.
constexpr CGFloat kLettersX = 127, kNumbersX = 212, kMiddleY = 150;

}  // namespace

TEST(UIPickerView, SelectsInCodeWithoutTellingTheDelegateAndKeepsSelectionsInsideTheRows) {
  PickerScene s;
  EXPECT_EQ(s.picker->numberOfComponents(), 2);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 0);
  EXPECT_EQ(s.picker->selectedRowInComponent(2), -1);
  EXPECT_EQ(s.wheelTexts(), (std::vector<std::string>{"wheel:0 a", "wheel:1 0"}));

  s.picker->selectRowInComponentAnimated(7, 0, true);
  // Row 99 is beyond the three numbers, so the selection is held at the last row, 2, whose title
  // is "20".
  s.picker->selectRowInComponentAnimated(99, 1, false);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 7);
  EXPECT_EQ(s.picker->selectedRowInComponent(1), 2);
  EXPECT_TRUE(s.wheels->selections.empty());
  EXPECT_EQ(s.wheelTexts(), (std::vector<std::string>{"wheel:0 h", "wheel:1 20"}));

  // Fewer rows after a reload: the selection moves to the last row; no rows: no selection.
  s.wheels->letters = {"x", "y"};
  // Changing the source does not touch the picker until a reload. Reloading wheel 0 alone
  // therefore leaves wheel 1 on row 2, though its source has no rows by now.
  s.wheels->numbers = 0;
  s.picker->reloadComponent(0);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 1);
  EXPECT_EQ(s.picker->selectedRowInComponent(1), 2) << "wheel 1 was not reloaded";
  s.picker->reloadAllComponents();
  EXPECT_EQ(s.picker->selectedRowInComponent(1), -1);
  // Row 0 does not exist in an empty wheel either, so the selection stays at -1 instead of being
  // clamped to 0.
  s.picker->selectRowInComponentAnimated(0, 1, false);
  EXPECT_EQ(s.picker->selectedRowInComponent(1), -1);
  EXPECT_EQ(s.wheelTexts(), (std::vector<std::string>{"wheel:0 y", "wheel:1 "}));
  // A spin on a wheel without rows has nowhere to settle and reports false.
  EXPECT_FALSE(s.picker->settleUserSpinOnRowInComponent(0, 1));
  EXPECT_EQ(s.picker->rowSizeForComponent(0), CGSizeMake(100, 40));
}

TEST(UIPickerView, OnlyRowsInSightHaveViewsAndThoseLeavingAreReused) {
  PickerScene s;
  // 200 high with rows of 40: the middle row, two and a half on each side, one more for the spin.
  EXPECT_TRUE(s.picker->viewForRowForComponent(0, 0));
  // With row 0 in the middle, row 3 starts at 100 - 20 + 3 * 40 = 200, right at the picker's lower
  // edge, so it is the spare row. Row 4 starts at 240 and gets no view.
  EXPECT_TRUE(s.picker->viewForRowForComponent(3, 0));
  EXPECT_FALSE(s.picker->viewForRowForComponent(4, 0));
  const int made = s.wheels->viewsMade;
  // Around row 9, the last one, the rows with views are 6 to 9: four, as many as rows 0 to 3
  // needed before. The labels already made are thus enough.
  s.picker->selectRowInComponentAnimated(9, 0, false);
  s.window->layoutPass();
  EXPECT_FALSE(s.picker->viewForRowForComponent(0, 0));
  EXPECT_EQ(s.wheels->viewsMade, made) << "the rows that left were handed back";
  auto middle = s.picker->viewForRowForComponent(9, 0);
  ASSERT_TRUE(middle);
  // A null target view converts to window coordinates, where the touch constants are given too.
  // The expected x is the wheel's left edge plus half its width, 77.5 + 50 = 127.5.
  const CGRect onScreen = middle->convertRectToView(middle->bounds(), nullptr);
  EXPECT_DOUBLE_EQ(CGRectGetMidY(onScreen), kMiddleY);
  EXPECT_DOUBLE_EQ(CGRectGetMidX(onScreen), kLettersX - 49.5 + 50);
}

TEST(UIPickerView, DragsAndTapsSettleOnARowAndTellTheDelegateOnlyOfChanges) {
  PickerScene s;
  // Two and a bit rows up: row 2.
  s.window->touchBegan(1, CGPointMake(kLettersX, kMiddleY), 0);
  s.window->touchMoved(1, CGPointMake(kLettersX, kMiddleY - 50), 0.1);
  s.window->touchMoved(1, CGPointMake(kLettersX, kMiddleY - 90), 0.2);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 0) << "no selection while the finger is down";
  // The finger went up 90 points, 90 / 40 = 2.25 rows, which settles on row 2.
  s.window->touchEnded(1, CGPointMake(kLettersX, kMiddleY - 90), 0.3);
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 2);
  // Far past the end: the last row.
  s.window->touchBegan(2, CGPointMake(kNumbersX, kMiddleY), 1);
  // 1000 points are 25 rows of travel in a wheel of three, so it stops at row 2.
  s.window->touchMoved(2, CGPointMake(kNumbersX, kMiddleY - 1000), 1.1);
  s.window->touchEnded(2, CGPointMake(kNumbersX, kMiddleY - 1000), 1.2);
  // A tap one row below the middle spins that row in; a tap on the middle row changes nothing.
  s.window->touchBegan(3, CGPointMake(kLettersX, kMiddleY + 40), 2);
  // The finger may slip by a point and the touch still counts as a tap. Row 2 is in the middle, so
  // 40 points below lies row 3.
  s.window->touchEnded(3, CGPointMake(kLettersX, kMiddleY + 41), 2.1);
  s.window->touchBegan(4, CGPointMake(kLettersX, kMiddleY + 3), 3);
  s.window->touchEnded(4, CGPointMake(kLettersX, kMiddleY + 3), 3.1);
  // A drag that comes back to where it started.
  s.window->touchBegan(5, CGPointMake(kLettersX, kMiddleY), 4);
  s.window->touchMoved(5, CGPointMake(kLettersX, kMiddleY + 30), 4.1);
  // Lifted 10 points below its start, the wheel is a quarter of a row off and falls back to row 3,
  // the row already selected.
  s.window->touchEnded(5, CGPointMake(kLettersX, kMiddleY + 10), 4.2);
  // Five touches give three entries: the tap on the middle row and the drag that returned report
  // nothing.
  EXPECT_EQ(s.wheels->selections, (std::vector<std::pair<NSInteger, NSInteger>>{{0, 2}, {1, 2}, {0, 3}}));
  EXPECT_EQ(s.picker->selectedRowInComponent(0), 3);
}

TEST(UIPickerView, DrawsItsIndicatorThinUnderAScale) {
  PickerScene s;
  // The picker scaled twice as high about its centre: the middle row's band is 80 high on the
  // screen, the indicator's lines stay half a point thick (one pixel at scale 2, here a faint row).
  s.picker->setTransform(CGAffineTransformMakeScale(1, 2));
  // The scaled picker covers y from -50 to 350, so the window is made taller to hold its lower
  // half.
  s.window->setFrame(CGRectMake(0, 0, 320, 500));
  s.window->setBackgroundColor(UIColor::whiteColor());
  s.window->layoutPass();
  auto ctx =
      CGBitmapContextCreate(nullptr, 320, 500, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
  s.window->renderRectInContext(ctx, s.window->bounds());
  // The lines lie at the band's edges, 40 above and below the centre at y = 150.
  const CGPixel paper = CGBitmapContextGetPixel(ctx, 10, 5);
  // Column 10 lies left of the wheels, which start at 77.5, so no row text is sampled there. A
  // pixel row counts as dark when its red is more than 8 levels below the paper's, enough to catch
  // a faint line.
  auto darkRow = [&](int y) { return CGBitmapContextGetPixel(ctx, 10, y).r + 8 < paper.r; };
  int lines = 0;
  for (int y = 0; y < 500; ++y) lines += darkRow(y) ? 1 : 0;
  // Two lines, each of which may straddle two pixel rows, make four at most. For the same reason
  // the edges at 110 and 190 accept the pixel row on either side.
  EXPECT_LE(lines, 4) << "thin lines only";
  EXPECT_TRUE(darkRow(110) || darkRow(109));
  EXPECT_TRUE(darkRow(189) || darkRow(190));
}

namespace {
// Members are initialised in the order of declaration, so the environment is fixed before the date
// picker is built. The handler captures this, so a scene must stay where it was constructed.
struct DatePickerScene {
  ScopedEnvironment zone{"TZ", "Europe/Berlin"};
  ScopedEnvironment all{"LC_ALL", std::nullopt}, time{"LC_TIME", std::nullopt}, lang{"LANG", std::nullopt};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 300));
  Ref<UIDatePicker> picker = alloc<UIDatePicker>()->initWithFrame(CGRectMake(0, 0, 320, 216));
  int changes = 0;
  DatePickerScene() {
    picker->setDatePickerMode(UIDatePickerModeDate);
    window->addSubview(picker);
    picker->addTargetActionForControlEvents(
        nullptr, [this](const Ref<UIControl>&, UIEvent*) { ++changes; }, UIControlEventValueChanged);
    window->layoutPass();
  }
  // Builds a date at 17 minutes past the given hour in the current calendar. The odd minute
  // reveals a spin that resets the time of day.
  static Ref<NSDate> at(NSInteger y, NSInteger m, NSInteger d, NSInteger hour) {
    auto c = alloc<NSDateComponents>();
    c->setYear(y);
    c->setMonth(m);
    c->setDay(d);
    c->setHour(hour);
    c->setMinute(17);
    return NSCalendar::currentCalendar()->dateFromComponents(c);
  }
};
}  // namespace

TEST(UIDatePicker, SpinsChangeTheDayKeepTheTimeAndClampToTheMonth) {
  DatePickerScene s;
  s.picker->setDateAnimated(DatePickerScene::at(2021, 3, 31, 9), true);
  EXPECT_EQ(s.changes, 0) << "a date set in code sends nothing";
  EXPECT_EQ(s.picker->dateText(), "2021-03-31");
  EXPECT_EQ(s.picker->wheelOrder(), "Mdy");
  auto wheels = s.picker->wheels();
  EXPECT_EQ(wheels->textOfRowInComponent(wheels->selectedRowInComponent(0), 0), "March");
  EXPECT_EQ(wheels->textOfRowInComponent(wheels->selectedRowInComponent(2), 2), "2021");

  // The month wheel spun to April: 31 April is 30 April, at the same time of day.
  ASSERT_TRUE(wheels->settleUserSpinOnRowInComponent(3, 0));
  EXPECT_EQ(s.changes, 1);
  EXPECT_EQ(s.picker->dateText(), "2021-04-30");
  EXPECT_TRUE(s.picker->date()->isEqualToDate(DatePickerScene::at(2021, 4, 30, 9)));
  EXPECT_EQ(wheels->selectedRowInComponent(1), 29) << "the day wheel follows the clamp";

  // Across the change to summer time the clock time stays 09:17.
  EXPECT_TRUE(s.picker->settleUserSpinOnYearMonthDay(2021, 3, 1));
  EXPECT_TRUE(s.picker->date()->isEqualToDate(DatePickerScene::at(2021, 3, 1, 9)));
  EXPECT_EQ(s.changes, 2);
  // The result says whether the date is acceptable, not whether it changed: the same day gives
  // true but sends no event.
  EXPECT_TRUE(s.picker->settleUserSpinOnYearMonthDay(2021, 3, 1)) << "the same day again";
  EXPECT_EQ(s.changes, 2) << "no change, no event";
  // Years run from 1 to 4000 and both ends are accepted. A year or month outside its range is
  // refused with false, not clamped as a day is.
  EXPECT_FALSE(s.picker->settleUserSpinOnYearMonthDay(4001, 1, 1));
  EXPECT_FALSE(s.picker->settleUserSpinOnYearMonthDay(2000, 13, 1));
  EXPECT_TRUE(s.picker->settleUserSpinOnYearMonthDay(4000, 12, 31));
  EXPECT_TRUE(s.picker->settleUserSpinOnYearMonthDay(1, 1, 1));
  EXPECT_EQ(s.picker->dateText(), "0001-01-01");
  EXPECT_EQ(wheels->numberOfRowsInComponent(2), 4000);
  const auto shown = s.picker->scriptTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, "date");
  EXPECT_EQ(shown[0].text, "0001-01-01");
  EXPECT_EQ(wheels->scriptTexts().front().kind, "-") << "the wheels inside are not read on their own";
}

TEST(UIDatePicker, WheelsFollowTheLocalesOrder) {
  // LC_ALL overrides LC_TIME and LANG, so it alone decides the locale here.
  ScopedEnvironment german{"LC_ALL", "de_DE.UTF-8"};
  auto picker = alloc<UIDatePicker>()->initWithFrame(CGRectMake(0, 0, 320, 216));
  EXPECT_EQ(picker->wheelOrder(), "dMy");
  // In the order day, month, year the month is component 1, and its row 2 is March.
  EXPECT_EQ(picker->wheels()->textOfRowInComponent(2, 1), "März");
}
