/*
 * Checks how tick spacing, grid lines and labels are worked out for a graph's axes. Each drawer
 * gets a view window, then a default or trigonometric setup picks the spacing and grid line count
 * from the window's range, and drawMarksInContext draws into a bitmap and returns the labels. Some
 * tests set the spacing by hand after or instead of a setup to reach steps a setup would not
 * choose. The expected numbers follow from the window size in points and its range in values.
 */
#include "Classes/graphing/HXHashmarkDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"

namespace {
constexpr double kPi = std::numbers::pi;

Ref<HXHashmarkDrawer> drawer(const QVGraphInfo& info, int gridLineType = 0) {
  return alloc<HXHashmarkDrawer>()->initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(
      info, UIColor::blackColor(), UIColor::colorWithWhiteAlpha(0, 0.15), gridLineType);
}

CGContextRef bitmap(const QVGraphInfo& info) {
  // With null data and 0 bytes per row, Core Graphics allocates the memory and works out the row
  // length itself.
  return CGBitmapContextCreate(nullptr, static_cast<size_t>(info.graphWidthInPoints),
                               static_cast<size_t>(info.graphHeightInPoints), 8, 0, CGColorSpaceCreateDeviceRGB(),
                               kCGImageAlphaPremultipliedFirst);
}

struct LabelFrame {
  std::string text;
  CGRect frame;
  // Compares text and frame exactly, with no tolerance, so expected frames must be the rounded
  // values the drawer produces.
  bool operator==(const LabelFrame&) const = default;
};
// Lets GoogleTest print a readable text and frame when a comparison fails.
std::ostream& operator<<(std::ostream& out, const LabelFrame& l) {
  return out << '"' << l.text << "\" (" << l.frame.origin.x << ", " << l.frame.origin.y << ", " << l.frame.size.width
             << ", " << l.frame.size.height << ")";
}
std::vector<LabelFrame> frames(const std::vector<Ref<UILabel>>& labels) {
  std::vector<LabelFrame> out;
  for (const auto& l : labels) out.push_back({l->text(), l->frame()});
  return out;
}
std::vector<std::string> texts(const std::vector<Ref<UILabel>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}
}  // namespace

TEST(HXHashmarkDrawer, LabelFramesOfBothAxesOnASquareCanvas) {
  const QVGraphInfo info = makeGraphInfo(400, 400, -10, 10, -10, 10);
  auto d = drawer(info);
  // The arguments are a mark length of 10 and at most 7.5 marks. A range of 20 needs steps of at
  // least 20 / 7.5 = 2.67, which goes up to 5.
  d->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, false);
  auto c = bitmap(info);
  const auto x = d->drawMarksInContext(c);
  // Ticks 100 points apart: labels 93 wide; the outer ones kept 10 points inside the view.
  EXPECT_EQ(frames(x), (std::vector<LabelFrame>{{"-10", CGRectMake(-36, 210, 93, 20)},
                                                {"-5", CGRectMake(54, 210, 93, 20)},
                                                {"5", CGRectMake(254, 210, 93, 20)},
                                                {"10", CGRectMake(344, 210, 93, 20)}}));
  d->setVerticalAxis(true);
  const auto y = d->drawMarksInContext(c);
  // Points count downwards, so -10 is at 400: centring a 20-point label gives 390, and the padding
  // lifts it to 380. The 50-point width ends at the axis, x = 200.
  EXPECT_EQ(frames(y), (std::vector<LabelFrame>{{"-10", CGRectMake(150, 380, 50, 20)},
                                                {"-5", CGRectMake(150, 290, 50, 20)},
                                                {"5", CGRectMake(150, 90, 50, 20)},
                                                {"10", CGRectMake(150, 0, 50, 20)}}));
  // Stops here on an empty result, since the lines below index the first label.
  ASSERT_FALSE(x.empty());
  EXPECT_EQ(x[0]->font()->pointSize(), 12);
  EXPECT_EQ(x[0]->textAlignment(), NSTextAlignmentCenter);
  EXPECT_EQ(x[0]->minimumFontSize(), 7);
  EXPECT_TRUE(x[0]->adjustsFontSizeToFitWidth());
}

TEST(HXHashmarkDrawer, LabelsOfAnAxisAtTheEdgeSitInsideTheView) {
  // xMin = 0: the y labels lie right of the axis, moved 10 more by the padding.
  const QVGraphInfo info = makeGraphInfo(300, 300, 0, 30, -15, 15);
  auto d = drawer(info);
  d->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, true);
  const auto y = d->drawMarksInContext(bitmap(info));
  ASSERT_FALSE(y.empty());
  EXPECT_EQ(y[0]->frame().origin.x, 0 - 25 + 25 + 10);
  // yMin ≥ 0 on a wide view: the x axis lies at the bottom; labels go above it, 18 points high text.
  const QVGraphInfo wide = makeGraphInfo(700, 300, -10, 10, 2, 10);
  auto w = drawer(wide);
  w->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, false);
  const auto x = w->drawMarksInContext(bitmap(wide));
  ASSERT_FALSE(x.empty());
  // The sum is 250. Points grow downwards, so each subtraction raises the label from the bottom
  // edge at 300.
  EXPECT_EQ(x[0]->frame().origin.y, 300 - 10 - 30 - 10);
  // The 700-point canvas gets 18-point text where the 400-point one above gets 12.
  EXPECT_EQ(x[0]->font()->pointSize(), 18);
}

TEST(HXHashmarkDrawer, GridLinesPerTickFollowTheSpacingsLeadingDigit) {
  struct Case {
    double range;
    double spacing;
    // Each nonzero spacing is the smallest 1, 2 or 5 times a power of ten that is at least range /
    // 7.5: 9 / 7.5 = 1.2 gives 2, and 70 / 7.5 = 9.33 gives 10. Leading digits 1 and 5 take 5 grid
    // lines per tick and 2 takes 4. An empty range gives no spacing and no grid lines.
    int lines;
  } cases[] = {{20, 5, 5}, {9, 2, 4}, {1.4, 0.2, 4}, {70, 10, 5}, {0, 0, 0}};
  for (const Case& k : cases) {
    auto d = drawer(makeGraphInfo(320, 400, -k.range / 2, k.range / 2, -1, 1));
    d->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, false);
    // The default setup's spacing has float precision, so 0.2 must be narrowed the same way or the
    // double comparison would fail.
    EXPECT_DOUBLE_EQ(d->hashmarkSpacing(), static_cast<float>(k.spacing)) << k.range;
    EXPECT_EQ(d->gridLinesPerHashmark(), k.lines) << k.range;
    EXPECT_EQ(d->drawGridLines(), k.lines != 0) << k.range;
  }
  // Grid lines far apart: one per tick.
  auto far = drawer(makeGraphInfo(320, 400, -10, 10, -1, 1), 1);
  far->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, false);
  EXPECT_EQ(far->gridLinesPerHashmark(), 1);
}

TEST(HXHashmarkDrawer, TrigSpacingsAndGridLines) {
  struct Case {
    double range;  // in units of π (or 180)
    double spacing;
    // The steps here are π/4, π/2, then 1, 2 or 5 times π, again at least range / 7.5: 12π / 7.5 =
    // 1.6π gives 2π.
    int lines;
  } cases[] = {{1, kPi / 4, 3}, {3, kPi / 2, 6}, {4, kPi, 6}, {12, 2 * kPi, 6}, {30, 5 * kPi, 5}};
  for (const Case& k : cases) {
    auto d = drawer(makeGraphInfo(375, 598, -k.range * kPi / 2, k.range * kPi / 2, -10, 10));
    // The last argument is the angle mode: 0 for radians, 1 for degrees.
    d->setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(10, 7.5, false, 0);
    EXPECT_DOUBLE_EQ(d->hashmarkSpacing(), k.spacing) << k.range;
    EXPECT_EQ(d->gridLinesPerHashmark(), k.lines) << k.range;
    // k refers into the array, so &k - cases is the index of the current case. The list holds the
    // distance between grid lines, for example (π/4) / 3 = π/12.
    EXPECT_DOUBLE_EQ(d->hashmarkSpacing() / d->gridLinesPerHashmark(),
                     (std::vector<double>{kPi / 12, kPi / 12, kPi / 6, kPi / 3, kPi})[&k - cases]);
  }
  // Degrees: −360 to 360 gets ticks every 180 with grid lines every 30, labelled as numbers.
  const QVGraphInfo degrees = makeGraphInfo(375, 598, -360, 360, -10, 10);
  auto d = drawer(degrees);
  d->setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(10, 7.5, false, 1);
  EXPECT_EQ(d->hashmarkSpacing(), 180);
  EXPECT_EQ(d->gridLinesPerHashmark(), 6);
  EXPECT_EQ(texts(d->drawMarksInContext(bitmap(degrees))), (std::vector<std::string>{"-360", "-180", "180", "360"}));
  EXPECT_EQ(HXHashmarkDrawer::piRadiansConvertedToAngleMode(1), 180);
  EXPECT_EQ(HXHashmarkDrawer::piRadiansConvertedToAngleMode(0), kPi);
}

TEST(HXHashmarkDrawer, LabelTexts) {
  auto d = drawer(makeGraphInfo(375, 598, -10, 10, -10, 10));
  EXPECT_EQ(d->labelTextForValue(0), "");
  EXPECT_EQ(d->labelTextForValue(1e-11), "") << "rounds to the integer 0";
  EXPECT_EQ(d->labelTextForValue(-5), "-5");
  EXPECT_EQ(d->labelTextForValue(2.5), "2.5");
  EXPECT_EQ(d->labelTextForValue(100000), "100000");
  // Six significant digits are kept, and a value this large switches to exponent form.
  EXPECT_EQ(d->labelTextForValue(1234567), "1.23457e+06");
  d->setAllowNegativeNumbersInLabels(false);
  EXPECT_EQ(d->labelTextForValue(-5), "5");
  // The trigonometric setup turns negative labels back on, undoing the setter call above; this is
  // why -π keeps its sign below.
  d->setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(10, 7.5, false, 0);
  EXPECT_EQ(d->labelTextForValue(kPi), "π");
  EXPECT_EQ(d->labelTextForValue(-kPi), "-π") << "trig labels allow negatives";
  EXPECT_EQ(d->labelTextForValue(3 * kPi), "3π");
  EXPECT_EQ(d->labelTextForValue(kPi / 4), "0.25π");
  EXPECT_EQ(d->labelTextForValue(0), "");
}

TEST(HXHashmarkDrawer, ATickWithinATrillionthOfZeroIsZero) {
  // Ticks every 0.1 from −0.6: repeated addition leaves about −1.4e-16 where 0 belongs.
  const QVGraphInfo info = makeGraphInfo(400, 400, -0.7, 0.75, -1, 1);
  auto d = drawer(info);
  // No setup runs here, so both the spacing and the grid line count have to be set by hand.
  d->setHashmarkSpacing(0.1);
  d->setGridLinesPerHashmark(1);
  // The list passes from -0.1 to 0.1 because the tick at zero gets no label.
  EXPECT_EQ(texts(d->drawMarksInContext(bitmap(info))),
            (std::vector<std::string>{"-0.6", "-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0.1", "0.2", "0.3", "0.4", "0.5",
                                      "0.6", "0.7"}));
}

TEST(HXHashmarkDrawer, StepsThatCannotAdvanceDrawABoundedNumberOfMarks) {
  // A one-ulp window at 1e12: the step is far below an ulp, so v + step = v.
  const double lo = 1e12, hi = std::nextafter(1e12, 2e12);
  const QVGraphInfo info = makeGraphInfo(375, 598, lo, hi, -10, 10);
  auto d = drawer(info);
  d->setupDefaultWithMarkLengthMaxMarksVerticalAxis(10, 7.5, false);
  EXPECT_LE(d->drawMarksInContext(bitmap(info)).size(), 1u);
  // Zero and non-finite steps draw nothing at all.
  for (double s : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
    d->setHashmarkSpacing(s);
    EXPECT_TRUE(d->drawMarksInContext(bitmap(info)).empty()) << s;
  }
}
