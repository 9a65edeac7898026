#pragma once
// The calculator keyboard's frame, margins and key font size for each keyboard geometry (0 tablet
// portrait wide, 1 tablet portrait narrow, 2 tablet landscape, 3 phone with large fonts, 4 phone).
// A geometry outside 0 to 4 is reported and read as 4, the phone's.

#include <cstdint>

#include "Platform/CoreGraphics/CGGeometry.h"

// Whether the keyboard's height grows with the view's width: on phones, and for any geometry
// outside the table (reported).
bool keyboardHeightScalesWithWidth(int32_t geometry);

namespace CalculatorViewKeyboardMetrics {

// The table's height; where it scales, times (view width / 320), cut to whole points.
double keyboardHeightWithGeometryViewSize(int32_t geometry, CGSize viewSize);
double keyboardBottomMarginWithGeometry(int32_t geometry);
double keyboardLeftMarginWithGeometry(int32_t geometry);
double keyboardRightMarginWithGeometry(int32_t geometry);
double keyboardWidthWithGeometryViewWidth(int32_t geometry, double viewWidth);
// Along the bottom of the view, above the bottom margin, between the side margins.
CGRect keyboardFrameWithGeometryViewSize(int32_t geometry, CGSize viewSize);
double keyboardButtonFontSizeWithGeometry(int32_t geometry);

}  // namespace CalculatorViewKeyboardMetrics
