/*
 * Turns a device class into a set of sizes, and those sizes with the view's bounds into frames for
 * the wheels, panes, equals sign and keys. layoutIn works from top to bottom: margins and key
 * region first, since their heights decide the whole block's height, then the picker centred with
 * that block, and then the panes and keys measured from the picker's scaled frame. It changes no
 * views; it only returns the frames and the button grids.
 */
#include "Classes/converters/units/UnitConverterLayout.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/keyboard/ButtonGrid.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Infinities and NaN give 0, so a
// bad size cannot spread into the frames.
long converterNearest(double x) {
  if (!std::isfinite(x)) return 0;
  return QVIntegerConversion::saturatingInt32(std::round(x));
}

namespace {
// int() of the layout: the fraction dropped, toward zero.
double truncated(double x) { return std::isfinite(x) ? std::trunc(x) : 0; }
}  // namespace

// Each case sets only what differs from the struct's defaults, so changing a default also changes
// the devices that do not override it. The tallPhone argument counts for phones alone.
ConverterMetrics converterMetricsFor(ConverterDevice device, bool tallPhone) {
  ConverterMetrics m;
  m.device = device;
  const double L = kConverterLandscapeFactor;
  switch (device) {
    case ConverterDevice::phone:
      m.tallPhone = tallPhone;
      m.displaySideHeight = tallPhone ? 56 : 44;
      break;
    case ConverterDevice::tabletPortrait:
      m.xScale = 2.55;
      m.yScale = 2.15;
      m.fontSize = 48;
      m.buttonMargin = 10;
      m.displaySideHeight = 103;
      m.displayRegionWidth = 725;
      m.displaySideWidth = 324;
      m.equalsSignSize = {36, 80};
      m.iconSize = {80, 48};
      m.quantityLabelFontSize = 24;
      m.unitRowFontSize = 22;
      break;
    case ConverterDevice::tabletLandscape:
      m.xScale = L * 2.55;
      m.yScale = L * 2.15;
      m.fontSize = 34;
      m.backgroundInset = 214;
      m.buttonMargin = 18;
      m.xMargin = 200;
      m.displaySideHeight = L * 103;
      m.displayRegionWidth = 570;
      m.displaySideWidth = 270;
      m.equalsSignSize = {27, 60};
      m.iconSize = {58, 34};
      m.quantityLabelFontSize = 19;
      m.unitRowFontSize = 17;
      break;
  }
  return m;
}

ConverterMetrics currentConverterMetrics() {
  if (!UIDevice_QVAdditions::qvIsPad())
    return converterMetricsFor(ConverterDevice::phone, UIDevice_QVAdditions::qvIsTallPhone(UIDevice::currentDevice()));
  const auto orientation = UIApplication::sharedApplication()->statusBarOrientation();
  const bool portrait =
      orientation == UIInterfaceOrientationPortrait || orientation == UIInterfaceOrientationPortraitUpsideDown;
  // On a tablet, an orientation other than the two portrait ones, an unknown one included, gets
  // the landscape metrics.
  return converterMetricsFor(portrait ? ConverterDevice::tabletPortrait : ConverterDevice::tabletLandscape, false);
}

namespace UnitConverterLayout {

ConverterFrames layoutIn(const ConverterMetrics& m, CGRect bounds, CGFloat screenWidth) {
  ConverterFrames f;
  const double sx = m.xScale, sy = m.yScale;
  const CGFloat paneHeight = m.displaySideHeight;
  const CGSize B = bounds.size;
  f.upperMargin = converterNearest(8 * sy);
  f.lowerMargin = converterNearest(6 * sy) + (m.tallPhone ? 8 : 0);
  const double u = f.upperMargin, d = f.lowerMargin;
  // With landscape tablet metrics and a screen 1024 wide, this is 1024 - 2 * (18 + 200) = 588.
  f.keyRegionWidth = truncated(screenWidth - 2 * (m.buttonMargin + m.xMargin));
  const double W = f.keyRegionWidth;
  // Never negative: a pass over empty bounds gives empty keys rather than inverted ones.
  f.keyRegionHeight =
      std::max(0.0, truncated(std::min(truncated(B.height - pickerRawHeight * sy - paneHeight - u - d - 2),
                                       truncated(W * keyGridRatio))));
  const double H = f.keyRegionHeight;
  f.blockHeight = pickerRawHeight * sy + u + paneHeight + d + H + 2;

  // This is the unscaled frame; scaling happens about its centre, so it is lowered by half the
  // height the scale adds. With a vertical scale of 2 that is half the raw height, which puts the
  // top of the scaled picker at the top of the centred block.
  f.pickerFrame = CGRectMake(truncated(B.width - pickerRawWidth) * 0.5,
                             truncated((B.height - f.blockHeight) * 0.5 + pickerRawHeight * 0.5 * (sy - 1)),
                             pickerRawWidth, pickerRawHeight);
  const double scaledWidth = pickerRawWidth * sx, scaledHeight = pickerRawHeight * sy;
  f.scaledPickerFrame = CGRectMake(CGRectGetMidX(f.pickerFrame) - scaledWidth / 2,
                                   CGRectGetMidY(f.pickerFrame) - scaledHeight / 2, scaledWidth, scaledHeight);
  f.background = CGRectMake(m.backgroundInset, 0, B.width - 2 * m.backgroundInset, B.height);

  // Measured from the scaled frame, since the raw one ends higher when the picker is enlarged.
  const double paneY = converterNearest(CGRectGetMaxY(f.scaledPickerFrame) + u);
  const double leftX = converterNearest(CGRectGetMidX(f.pickerFrame) - m.displayRegionWidth / 2);
  // The middle term is the gap between the panes. On a portrait tablet it is 725 - 2 * 324 = 77,
  // so the right pane starts 401 after the left one.
  const double rightX = converterNearest(leftX + (m.displayRegionWidth - 2 * m.displaySideWidth) + m.displaySideWidth);
  f.leftPane = CGRectIntegral(CGRectMake(leftX, paneY, m.displaySideWidth, paneHeight));
  f.rightPane = CGRectIntegral(CGRectMake(rightX, paneY, m.displaySideWidth, paneHeight));
  const CGSize e = m.equalsSignSize;
  f.equalsSign = CGRectMake((CGRectGetMaxX(f.leftPane) + CGRectGetMinX(f.rightPane) - e.width) / 2,
                            CGRectGetMidY(f.leftPane) - e.height / 2, e.width, e.height);

  // The key region starts below the panes and is split 3 to 2 across its width. For a width of 588
  // starting at 218, the digits take 352.8, and the side column starts at 571 and is 235 wide.
  const double y0 = converterNearest(paneY + paneHeight + d);
  const double x0 = m.xMargin + m.buttonMargin;
  const double vSpace = converterNearest(10 * sy), hSpace = converterNearest(9 * sx);
  auto digits =
      alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(CGRectMake(x0, y0, W * 3 / 5, H), 3, 4, vSpace, hSpace);
  digits->setDoubleButtonInLowerLeft(true);
  const double sideX = converterNearest(x0 + W * 3 / 5), sideWidth = converterNearest(W * 2 / 5);
  auto editing = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(CGRectMake(sideX, y0, sideWidth, H / 2), 2,
                                                                           2, vSpace + 3, hSpace);
  // The side column is stacked in two halves of H / 2, this one raised by a point. Both use 3
  // points more vertical spacing than the digits.
  auto leaving = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(
      CGRectMake(sideX, y0 + H / 2 - 1, sideWidth, H / 2), 1, 2, vSpace + 3, hSpace);
  f.grids = {digits, editing, leaving};
  return f;
}

}  // namespace UnitConverterLayout
