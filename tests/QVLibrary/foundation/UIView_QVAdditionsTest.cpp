/*
 * Checks the view helpers for frames, transforms, hit order and row layout, then the label helpers
 * for text size. Box stands in for real controls: it reports a fixed fitting size and counts its
 * frame changes, so the expected rectangles follow from plain arithmetic. The layout tests put
 * boxes into a cell, run one helper and compare whole frames. Label tests replace the text
 * measurer, so their numbers do not depend on installed fonts.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

using namespace UIView_QVAdditions;

namespace {
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// Counts frame changes, and fits a fixed size.
class Box : public UIView {
  NS_CLASS(Box, UIView)
 public:
  // Counts calls, including those that pass an unchanged frame, which is how gentlySetFrame can be
  // told from a plain set.
  int frameSets = 0;
  CGSize fits{40, 20};
  void setFrame(CGRect f) override {
    ++frameSets;
    UIView::setFrame(f);
  }
  // Ignores the size offered, so clamping seen in a result comes from the layout helper and not
  // from the view.
  CGSize sizeThatFits(CGSize) const override { return fits; }
};

Ref<Box> box(CGFloat fitWidth, CGFloat fitHeight = 20) {
  auto b = alloc<Box>();
  b->fits = CGSizeMake(fitWidth, fitHeight);
  b->initWithFrame(CGRectZero);
  return b;
}
}  // namespace

TEST(UIView_QVAdditions, FrameAccessorsAndGentleSetting) {
  auto v = box(10);
  v->setFrame(CGRectMake(10, 20, 30, 40));
  EXPECT_EQ(maxX(v), 40);
  EXPECT_EQ(maxY(v), 60);
  EXPECT_EQ(qvBoundsBottomRight(v), CGPointMake(30, 40));
  // Taken as a baseline because the set above has already been counted.
  int before = v->frameSets;
  gentlySetFrame(v, CGRectMake(10, 20, 30, 40));
  EXPECT_EQ(v->frameSets, before);  // the same frame sends no change
  setWidth(v, 50);
  EXPECT_EQ(v->frame(), CGRectMake(10, 20, 50, 40));
  // Moves the right edge to 100 and keeps the width: 100 − 50 gives x = 50.
  slideToMaxX(v, 100);
  EXPECT_EQ(v->frame(), CGRectMake(50, 20, 50, 40));
  auto parent = box(0);
  parent->setFrame(CGRectMake(0, 0, 100, 101));
  parent->addSubview(v);
  centerYInSuperview(v);
  // (101 − 40) / 2, left as a half point and not rounded.
  EXPECT_EQ(v->frame().origin.y, 30.5);
  // The search starts at the view itself, so v is returned and not its parent, which is a Box too.
  EXPECT_EQ(ancestorOfClass<Box>(v), v);
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  v->addSubview(label);
  EXPECT_EQ(ancestorOfClass<UIWindow>(label), nullptr);
}

TEST(UIView_QVAdditions, TransformedOriginUsesTheBoundsSize) {
  auto v = box(0);
  v->setFrame(CGRectMake(0, 0, 100, 40));  // centre (50, 20)
  EXPECT_EQ(qvTransformedOrigin(v), CGPointMake(0, 0));
  v->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
  // The bounds' top-left corner, turned about the centre: (50 + 20, 20 − 50).
  CGPoint o = qvTransformedOrigin(v);
  EXPECT_NEAR(o.x, 70, 1e-9);
  EXPECT_NEAR(o.y, -30, 1e-9);
  // The size turns as a vector, so (100, 40) becomes (−40, 100) with its sign kept; the frame
  // below has positive lengths.
  CGPoint s = qvTransformedSizeAsPoint(v);
  EXPECT_NEAR(s.x, -40, 1e-9);
  EXPECT_NEAR(s.y, 100, 1e-9);
  CGRect f = qvTransformedFrame(v);
  EXPECT_NEAR(f.size.width, 40, 1e-9);
  EXPECT_NEAR(f.size.height, 100, 1e-9);
}

TEST(UIView_QVAdditions, ViewBehindAPointSkipsViewsAbove) {
  auto parent = box(0);
  parent->setFrame(CGRectMake(0, 0, 100, 100));
  auto back = box(0), middle = box(0), front = box(0);
  back->setFrame(CGRectMake(0, 0, 50, 50));
  middle->setFrame(CGRectMake(60, 60, 10, 10));
  front->setFrame(CGRectMake(0, 0, 100, 100));
  // Subviews added later lie on top, so the order of this list is the stacking order.
  for (auto v : {back, middle, front}) parent->addSubview(v);
  // The middle view is passed over because (10, 10) lies outside it.
  EXPECT_EQ(qvViewBehindAtPoint(front, CGPointMake(10, 10)), back);
  EXPECT_EQ(qvViewBehindAtPoint(front, CGPointMake(90, 90)), parent);
  // Nothing lies below the back view, so its parent answers, although the front view covers the
  // point.
  EXPECT_EQ(qvViewBehindAtPoint(back, CGPointMake(10, 10)), parent);
  // A view without a superview has nothing behind it.
  EXPECT_EQ(qvViewBehindAtPoint(parent, CGPointMake(10, 10)), nullptr);
}

TEST(UIView_QVAdditions, NeighbourPlacements) {
  auto cell = box(0);
  cell->setFrame(CGRectMake(0, 0, 320, 44));
  auto a = box(30, 21), b = box(30, 20), c = box(0);
  for (auto v : {a, b, c}) cell->addSubview(v);
  // Without a neighbour the margin counts from the cell's edge. The length 50 sets the width, and
  // just the height comes from the fitting size.
  layoutSubviewLeftNeighborLeftMarginLengthCenterlineY(cell, a, nullptr, 10, 50, 22);
  EXPECT_EQ(a->frame(), CGRectMake(10, 11, 50, 21));  // 22 − 10.5 truncated
  layoutSubviewRightNeighborRightMarginLengthCenterlineY(cell, b, nullptr, 5, 40, 22);
  // x is 320 − 5 − 40 = 275.
  EXPECT_EQ(b->frame(), CGRectMake(275, 12, 40, 20));
  c->setFrame(CGRectMake(0, 3, 500, 7));
  layoutSubviewLeftNeighborRightNeighborLeftMarginRightMargin(cell, c, a, b, 2, 3);
  // Fills the gap between the neighbours: from 60 + 2 = 62 to 275 − 3 = 272, 210 wide. The old y
  // and height are kept, and the old width of 500 is dropped.
  EXPECT_EQ(c->frame(), CGRectMake(62, 3, 275 - 60 - 5, 7));
}

TEST(UIView_QVAdditions, RowLayoutClampsLengthsAndPlacesFromBothEdges) {
  auto cell = box(0);
  cell->setFrame(CGRectMake(0, 0, 320, 44));
  // Fitting widths chosen to fall outside the limits: 20 is below the minimum of 50, and 700 is
  // above the maximum of 600.
  auto value = box(20), title = box(700);
  cell->addSubview(value);
  cell->addSubview(title);
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
      cell, {value, title}, "rl", "50 0|100 0", "100 600|200 500", "10 10|50 50", 22, 22);
  // Below its minimum the value control gets the minimum; the title is held to its maximum.
  EXPECT_EQ(value->frame(), CGRectMake(260, 12, 50, 20));
  // The title runs past the value control and the cell: lengths are held to their own limits, not
  // to the free space.
  EXPECT_EQ(title->frame(), CGRectMake(10, 12, 600, 20));
  // Wider than 650 points the wide halves apply.
  cell->setFrame(CGRectMake(0, 0, 700, 44));
  // Each list holds a narrow and a wide half around the bar, with one number for each subview. The
  // side letters work in either case.
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
      cell, {value, title}, "RL", "50 0|100 0", "100 600|200 500", "10 10|50 50", 22, 22);
  // The wide minimum is 100 and the wide margin 50, so x is 700 − 50 − 100 = 550.
  EXPECT_EQ(value->frame(), CGRectMake(550, 12, 100, 20));
  EXPECT_EQ(title->frame().size.width, 500);
  // Two right-placed subviews: the second ends its margin left of the first.
  auto first = box(30), second = box(25.5);
  cell->addSubview(first);
  cell->addSubview(second);
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
      cell, {first, second}, "RR", std::nullopt, std::nullopt, "10 7", 22, 22);
  EXPECT_EQ(first->frame(), CGRectMake(660, 12, 30, 20));
  // The right edge is 660 − 7 = 653, and 653 − 25.5 gives 627.5. Rounding the left edge down to
  // 627 widens the view to 26.
  EXPECT_EQ(second->frame(), CGRectMake(627, 12, 26, 20));  // made whole outwards from 627.5
}

TEST(UIView_QVAdditions, RowLayoutGivesShortListsTheirDefaults) {
  auto cell = box(0);
  cell->setFrame(CGRectMake(0, 0, 320, 44));
  auto a = box(30), b = box(40);
  cell->addSubview(a);
  cell->addSubview(b);
  QVScopedOutputCapture capture;
  // One item for two subviews: the second takes minimum 0, maximum 10000, margin 0 and the right side.
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(cell, {a, b}, "L", "0", "100",
                                                                                        "5", 22, 22);
  EXPECT_EQ(a->frame(), CGRectMake(5, 12, 30, 20));
  // Placed from the right with no margin: 320 − 40 = 280.
  EXPECT_EQ(b->frame(), CGRectMake(280, 12, 40, 20));
  EXPECT_EQ(capture.standardOutput(), "");
  // Unequal minimum and maximum lists, and a minimum above its maximum, are reported; layout goes on.
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(
      cell, {a}, "L", "50", std::nullopt, std::nullopt, 22, 22);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  capture.clear();
  layoutSubviewsWithSubviewArraySidesMinLengthsMaxLengthsMarginsLeftCenterYRightCenterY(cell, {a}, "L", "50", "40",
                                                                                        std::nullopt, 22, 22);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  // With the limits crossed the maximum wins: a fitting width of 30 ends at 40, not 50.
  EXPECT_EQ(a->frame().size.width, 40);
}

TEST(UILabel_QVAdditions, TextSizes) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto parent = alloc<UIView>()->initWithFrame(CGRectZero);
  auto label = UILabel_QVAdditions::initQVWithParent(alloc<UILabel>(), parent);
  EXPECT_EQ(label->superview(), parent);
  EXPECT_EQ(UILabel_QVAdditions::widthWithHeight(label, 20), 0);  // no text yet
  label->setFont(UIFont::systemFontOfSize(10));
  label->setText("abcde");
  EXPECT_EQ(UILabel_QVAdditions::desiredWidth(label), 30);
  EXPECT_EQ(UILabel_QVAdditions::widthWithHeightMaxWidth(label, 20, 12), 12);
  // One point more each way than the measured 30 by 12.
  EXPECT_EQ(UILabel_QVAdditions::qv_oneLineSize(label), CGSizeMake(31, 13));
  label->setNumberOfLines(0);
  label->setText("aaaa bbbb");
  // Nine characters need 54, so at width 30 the text breaks at the space into two lines of 12.
  EXPECT_EQ(UILabel_QVAdditions::heightWithWidth(label, 30), 24);
  // The same text and width passed as arguments give the height of one line, 12, not 24.
  EXPECT_EQ(UILabel_QVAdditions::heightWithWidthText(label, 30, "aaaa bbbb"), 12);
  EXPECT_EQ(UILabel_QVAdditions::heightWithWidthText(label, 30, ""), 0);
}
