/*
 * Checks the geometry of the unit converter screen against hand-worked numbers. A device and a
 * tall flag choose a set of metrics, and layoutIn turns those metrics, the bounds and the screen
 * width into picker, pane, equals-sign and key-grid frames. The first test covers whole layouts
 * from a table, the next goes down to single keys, and another feeds in empty bounds. The last
 * test covers the font size of quantity names and the rounding helper that the expected values
 * also use.
 */
#include "Classes/converters/units/UnitConverterLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Classes/calculator/keyboard/ButtonGrid.h"
#include "Classes/converters/units/UnitConverterWheelRows.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIFont.h"

namespace {
// One screen with its expected layout. The numbers depend on each other: on phone375 the picker's
// 216, u 8, the pane's 44, d 6, H 263 and 2 more points make T 539. A change to one height
// therefore moves T and every y below it.
struct DeviceCase {
  const char* name;
  ConverterDevice device;
  bool tall;
  CGSize bounds;  // the content below the status bar
  CGFloat screenWidth;
  CGFloat u, d, W, H, T;
  // The two rectangles share a centre. On the portrait tablet 320 × 216 grows by 2.55 and 2.15 to
  // 816 × 464.4 about (384, 232), so the scaled one starts left of the screen at -24.
  CGRect picker, scaledPicker;
  CGFloat paneY, leftX, rightX, paneHeight, keysY, keysX;
  CGFloat vSpace, hSpace;
};

// The 0.01 slack absorbs floating-point error from the scale factors, and the label names the
// failing device and rectangle.
void expectNear(CGRect a, CGRect b, const std::string& what) {
  EXPECT_NEAR(a.origin.x, b.origin.x, 0.01) << what;
  EXPECT_NEAR(a.origin.y, b.origin.y, 0.01) << what;
  EXPECT_NEAR(a.size.width, b.size.width, 0.01) << what;
  EXPECT_NEAR(a.size.height, b.size.height, 0.01) << what;
}
}  // namespace

// Follows the column from top to bottom. On phone375 the block starts at (647 - 539) / 2 = 54, the
// panes at 54 + 216 + 8 = 278 and the keys at 278 + 44 + 6 = 328.
TEST(UnitConverterLayout, PlacesPickerPanesAndKeysOnEveryDevice) {
  const double L = kConverterLandscapeFactor;
  const DeviceCase cases[] = {
      {"phone320 (tall)", ConverterDevice::phone, true, {320, 548}, 320, 8,  14,  310, 224, 520,
       {0, 14, 320, 216}, {0, 14, 320, 216},      238,  10,         174, 56, 308, 5,   10,  9},
      {"phone375",           ConverterDevice::phone, false, {375, 647}, 375, 8,  6,   365, 263, 539,
       {27.5, 54, 320, 216}, {27.5, 54, 320, 216},   278,   38,         202, 44, 328, 5,   10,  9},
      {"phone414",         ConverterDevice::phone, false, {414, 716}, 414, 8,  6,   404, 292, 568,
       {47, 74, 320, 216}, {47, 74, 320, 216},     298,   57,         221, 44, 348, 5,   10,  9},
      {"tablet portrait",    ConverterDevice::tabletPortrait, false, {768, 1004}, 768, 17,  13,  748, 404, 1003.4,
       {224, 124, 320, 216}, {-24, -0.2, 816, 464.4},         481,   22,          423, 103, 597, 10,  22,  23},
      {"tablet landscape",
       ConverterDevice::tabletLandscape,
       false,
       {1024, 748},
       1024,
       13,
       9,
       588,
       309,
       216 * L * 2.15 + 13 + L * 103 + 9 + 309 + 2,
       {352, 61, 320, 216},
       {512 - 160 * L * 2.55, 169 - 108 * L * 2.15, 320 * L * 2.55, 216 * L * 2.15},
       352,
       227,
       527,
       L * 103,
       436,
       218,
       16,
       17},
      // A short screen: the keys take the height that is left, not 0.723 of their width.
      {"short phone",    ConverterDevice::phone, false, {320, 460}, 320, 8,  6,   310, 184, 460,
       {0, 0, 320, 216}, {0, 0, 320, 216},       224,   10,         174, 44, 274, 5,   10,  9},
  };
  for (const auto& c : cases) {
    const auto m = converterMetricsFor(c.device, c.tall);
    // The bounds start at the origin, so the expected frames are in the content's own coordinates,
    // below the status bar.
    const auto f = UnitConverterLayout::layoutIn(m, CGRectMake(0, 0, c.bounds.width, c.bounds.height), c.screenWidth);
    const std::string n = c.name;
    EXPECT_EQ(f.upperMargin, c.u) << n;
    EXPECT_EQ(f.lowerMargin, c.d) << n;
    EXPECT_EQ(f.keyRegionWidth, c.W) << n;
    EXPECT_EQ(f.keyRegionHeight, c.H) << n;
    EXPECT_NEAR(f.blockHeight, c.T, 1e-9) << n;
    expectNear(f.pickerFrame, c.picker, n + " picker");
    expectNear(f.scaledPickerFrame, c.scaledPicker, n + " scaled picker");
    // The block is centred: the scaled picker's top is half the room left over (to the point the
    // picker's whole-point y allows).
    EXPECT_NEAR(f.scaledPickerFrame.origin.y, (c.bounds.height - c.T) / 2, 1) << n;
    // Panes are rounded outwards to whole points by CGRectIntegral, so the table may hold
    // unrounded values such as the landscape height L * 103.
    EXPECT_EQ(f.leftPane, CGRectIntegral(CGRectMake(c.leftX, c.paneY, m.displaySideWidth, c.paneHeight))) << n;
    EXPECT_EQ(f.rightPane, CGRectIntegral(CGRectMake(c.rightX, c.paneY, m.displaySideWidth, c.paneHeight))) << n;
    // The sign is centred in the gap between the panes' inner edges, which need not be the middle
    // of the screen.
    EXPECT_DOUBLE_EQ(CGRectGetMidX(f.equalsSign), (CGRectGetMaxX(f.leftPane) + CGRectGetMinX(f.rightPane)) / 2) << n;
    EXPECT_DOUBLE_EQ(CGRectGetMidY(f.equalsSign), CGRectGetMidY(f.leftPane)) << n;
    EXPECT_EQ(f.equalsSign.size, m.equalsSignSize) << n;
    // The grids are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(f.grids.size(), 3u);
    const auto &digits = f.grids[0], &editing = f.grids[1], &leaving = f.grids[2];
    EXPECT_EQ(digits->frame(), CGRectMake(c.keysX, c.keysY, c.W * 3 / 5, c.H)) << n;
    // The key region splits 3:2 in width, and the right part splits again in height. With W 365
    // the digits take 219 and the editing keys start at 5 + 219 = 224.
    EXPECT_EQ(editing->frame(),
              CGRectMake(converterNearest(c.keysX + c.W * 3 / 5), c.keysY, converterNearest(c.W * 2 / 5), c.H / 2))
        << n;
    // The lower right grid overlaps the upper one by a point: 328 + 131.5 - 1 = 458.5 on phone375.
    EXPECT_EQ(leaving->frame().origin.y, c.keysY + c.H / 2 - 1) << n;
    EXPECT_EQ(digits->vSpace(), c.vSpace) << n;
    EXPECT_EQ(editing->vSpace(), c.vSpace + 3) << n;
    EXPECT_EQ(leaving->hSpace(), c.hSpace) << n;
    EXPECT_EQ(digits->nButtons() + editing->nButtons() + leaving->nButtons(), 17) << n;
  }
}

TEST(UnitConverterLayout, KeyFramesOnAPhone375) {
  const auto f = UnitConverterLayout::layoutIn(converterMetricsFor(ConverterDevice::phone, false),
                                               CGRectMake(0, 0, 375, 647), 375);
  // Cells of 73 × 65 less the spacing, centred in them: 7, the double-width 0, ".", "+/-", Cancel, OK.
  EXPECT_EQ(f.grids[0]->frameForButtonAtIndex(0), CGRectMake(9, 333, 64, 55));
  // The 0 key spans two cells but loses the spacing once: 2 × 73 - 9 = 137. Its row starts three
  // cells down, at 328 + 3 × 65 + 5 = 528.
  EXPECT_EQ(f.grids[0]->frameForButtonAtIndex(9), CGRectMake(9, 528, 137, 55));
  EXPECT_EQ(f.grids[0]->frameForButtonAtIndex(10), CGRectMake(155, 528, 64, 55));
  // The spacing here is 10 + 3 = 13, so a 65-point cell leaves a key 52 high.
  EXPECT_EQ(f.grids[1]->frameForButtonAtIndex(0), CGRectMake(228, 334, 64, 52));
  EXPECT_EQ(f.grids[2]->frameForButtonAtIndex(0), CGRectMake(224 + 4, 458.5 + 6, 137, 52));
  EXPECT_EQ(f.grids[2]->frameForButtonAtIndex(1), CGRectMake(224 + 4, 458.5 + 6 + 65, 137, 52));
}

// With no height, subtracting the picker, panes and margins would leave a negative key region, so
// the height has to stop at 0.
TEST(UnitConverterLayout, EmptyBoundsGiveNoNegativeKeys) {
  for (auto device : {ConverterDevice::phone, ConverterDevice::tabletPortrait, ConverterDevice::tabletLandscape}) {
    const auto f = UnitConverterLayout::layoutIn(converterMetricsFor(device, false), CGRectZero, 375);
    EXPECT_EQ(f.keyRegionHeight, 0);
    for (const auto& grid : f.grids) EXPECT_GE(grid->frame().size.height, 0);
  }
}

TEST(UnitConverterLayout, QuantityNamesShrinkToTheRowButNotBelowNinePointFive) {
  // An empty name keeps the full size (no width to divide by); a short one too.
  EXPECT_EQ(WhatComponentView::fittingFontSize("", 14, 56), 14);
  EXPECT_EQ(WhatComponentView::fittingFontSize("Mass", 14, 56), 14);
  const CGFloat t = NSStringDrawing::sizeWithFont("Fuel Consumption", UIFont::systemFontOfSize(14)).width;
  // Makes sure the name really is too wide for 56 points, as the shrinking formula is meant for
  // that case. A width of 100, say, would give nearest(7.84) + 2 = 10.
  ASSERT_GT(t, 56);
  EXPECT_EQ(WhatComponentView::fittingFontSize("Fuel Consumption", 14, 56),
            std::max<CGFloat>(9.5, converterNearest(14 * 56 / t) + 2));
  EXPECT_EQ(WhatComponentView::fittingFontSize("Radiation Dose Equivalent in Sieverts", 14, 56), 9.5);
  // Halves round away from zero on both sides, and NaN becomes 0 so that it cannot spread into a
  // frame.
  EXPECT_EQ(converterNearest(37.5), 38);
  EXPECT_EQ(converterNearest(-37.5), -38);
  EXPECT_EQ(converterNearest(std::nan("")), 0);
}
