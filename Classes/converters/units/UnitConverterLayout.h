#pragma once
// The converter screen's geometry: a phone-sized design (a 320 × 216 picker, two panes, seventeen
// keys) used as it is on a phone and scaled on a tablet, the block of picker, panes and keys
// centred vertically. The sizes of each kind of device come from one table (metricsFor); the
// frames from the view's bounds and the screen's width (layoutIn). Pure arithmetic, so that every
// device can be checked without a screen.

#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class ButtonGrid;

// The rounding of the layout: halves away from zero, and 0 for a value that is not finite.
long converterNearest(double x);

enum class ConverterDevice { phone, tabletPortrait, tabletLandscape };

struct ConverterMetrics {
  ConverterDevice device = ConverterDevice::phone;
  bool tallPhone = false;
  double xScale = 1, yScale = 1;
  CGFloat fontSize = 20;
  CGFloat backgroundInset = 0;
  CGFloat buttonMargin = 5;
  CGFloat xMargin = 0;
  CGFloat displaySideHeight = 44;
  CGFloat displayRegionWidth = 300;
  CGFloat displaySideWidth = 136;
  CGSize equalsSignSize = {18, 40};
  CGSize iconSize = {40, 24};
  CGFloat quantityLabelFontSize = 14;
  CGFloat unitRowFontSize = 13;

  bool isTablet() const { return device != ConverterDevice::phone; }
};

// The landscape factor of tablets: 748 / 1024.
inline constexpr double kConverterLandscapeFactor = 0.73046875;

ConverterMetrics converterMetricsFor(ConverterDevice device, bool tallPhone);
// The device as it is now: the idiom, the status bar's orientation and the screen's size.
ConverterMetrics currentConverterMetrics();

struct ConverterFrames {
  // The picker's frame before its scale, and the frame the scale gives it.
  CGRect pickerFrame;
  CGRect scaledPickerFrame;
  CGRect background;
  CGRect leftPane, rightPane;
  CGRect equalsSign;
  // The digits, the four editing keys, Cancel above OK.
  std::vector<Ref<ButtonGrid>> grids;
  CGFloat upperMargin = 0, lowerMargin = 0;
  CGFloat keyRegionWidth = 0, keyRegionHeight = 0, blockHeight = 0;
};

namespace UnitConverterLayout {
inline constexpr CGFloat pickerRawWidth = 320;
inline constexpr CGFloat pickerRawHeight = 216;
inline constexpr CGFloat wheelRowHeight = 40;
inline constexpr CGFloat quantityRowWidth = 60;
inline constexpr CGFloat unitRowWidth = (280 - 60) / 2;
inline constexpr double keyGridRatio = 0.723;

ConverterFrames layoutIn(const ConverterMetrics& metrics, CGRect bounds, CGFloat screenWidth);
}  // namespace UnitConverterLayout
