/*
 * Turns a keyboard geometry number into sizes by looking up one row of a constant table. Every
 * public function goes through the same lookup, which checks the number first, so they agree on
 * the fallback row. Height is the one value that may depend on the view; the height function and
 * the frame share one helper for it and cannot drift apart. Nothing is stored between calls.
 */
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"

#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
struct Metrics {
  double height;
  bool scales;
  double bottom, left, right;
  double fontSize;
};
// The row's position is the geometry number, so rows must not be reordered. The last two rows
// differ only in font size, 23 against 20.
constexpr Metrics kByGeometry[] = {
    {260, false, 20, 11, 9, 30}, {600, false, 20, 11, 9, 40}, {350, false, 18, 11, 9, 36},
    {256, true, 11, 5, 3, 23},   {256, true, 11, 5, 3, 20},
};
constexpr int32_t kFallbackGeometry = 4;

const Metrics& metrics(int32_t geometry) {
  if (geometry < 0 || geometry > 4) {
    reportErrorCondition();
    geometry = kFallbackGeometry;
  }
  return kByGeometry[geometry];
}

double heightOf(const Metrics& m, CGSize viewSize) {
  // Height scales from a 320-point width: at 375 points, 256 * 375 / 320 gives 300; at 393 it
  // gives 314.4, cut to 314.
  return m.scales ? QVIntegerConversion::saturatingInt32(m.height * viewSize.width / 320) : m.height;
}
}  // namespace

bool keyboardHeightScalesWithWidth(int32_t geometry) { return metrics(geometry).scales; }

namespace CalculatorViewKeyboardMetrics {

double keyboardHeightWithGeometryViewSize(int32_t geometry, CGSize viewSize) {
  return heightOf(metrics(geometry), viewSize);
}

double keyboardBottomMarginWithGeometry(int32_t geometry) { return metrics(geometry).bottom; }
double keyboardLeftMarginWithGeometry(int32_t geometry) { return metrics(geometry).left; }
double keyboardRightMarginWithGeometry(int32_t geometry) { return metrics(geometry).right; }

double keyboardWidthWithGeometryViewWidth(int32_t geometry, double viewWidth) {
  const Metrics& m = metrics(geometry);
  return viewWidth - m.left - m.right;
}

CGRect keyboardFrameWithGeometryViewSize(int32_t geometry, CGSize viewSize) {
  const Metrics& m = metrics(geometry);
  const double height = heightOf(m, viewSize);
  // The origin is worked out from the bottom up. For geometry 4 in a 375 by 667 view, y is 667 -
  // 300 - 11 = 356 and the width is 375 - 5 - 3 = 367.
  return CGRectMake(m.left, viewSize.height - height - m.bottom, viewSize.width - m.left - m.right, height);
}

double keyboardButtonFontSizeWithGeometry(int32_t geometry) { return metrics(geometry).fontSize; }

}  // namespace CalculatorViewKeyboardMetrics
