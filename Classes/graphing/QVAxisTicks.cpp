/*
 * Chooses round tick spacings for a value range and adds the tick marks to a path. A spacing is
 * held as an integer index into the 1-2-5 sequence, so the searches step that index up or down
 * until the spacing fits. makeAxisTicks fills in the spacing and the tick indices; the caller then
 * sets the mark length, and the axis position if it is not 0, before drawAxisTickMarks maps each
 * index to a point.
 */
#include "Classes/graphing/QVAxisTicks.h"

#include <cmath>
#include <limits>

#include "Classes/graphing/QVValueGeometry.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"

namespace {
constexpr double kMaxTickMarks = 10000;

bool usablePositive(double v) { return std::isfinite(v) && v > 0; }
}  // namespace

double niceNumberWithIndex(int64_t k) {
  static constexpr double kDigits[] = {1, 2, 5};
  // Taking off the remainder makes the division exact for negative k too: k = -1 gives i = 2 and
  // exponent -3 / 3 = -1, so 5 × 0.1 = 0.5.
  const int64_t i = integerPositiveModulo(k, 3);
  return kDigits[i] * std::pow(10.0, static_cast<double>((k - i) / 3));
}

std::optional<int64_t> smallestNiceIndexCovering(double range, double count) {
  if (!usablePositive(range) || !usablePositive(count)) return std::nullopt;
  // Going down first and up last ends on the smallest covering number: range 10 and count 4 stop
  // at 5, since 2 × 4 = 8 is too short.
  int64_t k = 0;
  while (niceNumberWithIndex(k) * count > range) --k;
  while (niceNumberWithIndex(k) * count < range) ++k;
  return k;
}

double smallestNiceNumberCovering(double range, double count) {
  const auto k = smallestNiceIndexCovering(range, count);
  return k ? niceNumberWithIndex(*k) : 0;
}

QVAxisTicks makeAxisTicks(double min, double max, double count, bool vertical) {
  QVAxisTicks ticks;
  ticks.vertical = vertical;
  const double range = max - min;
  if (!usablePositive(range) || !usablePositive(count)) return ticks;
  // Here the downward walk comes last, so the spacing never overshoots: range 10 and count 4 climb
  // to 5, then drop back to 2.
  int64_t k = 0;
  while (niceNumberWithIndex(k) * count < range) ++k;
  while (niceNumberWithIndex(k) * count > range) --k;
  ticks.spacing = niceNumberWithIndex(k);
  // Rounding inwards keeps ticks within the range: -3 to 7 at spacing 2 gives indices -1 to 3.
  ticks.firstIndex = std::ceil(min / ticks.spacing);
  ticks.lastIndex = std::floor(max / ticks.spacing);
  return ticks;
}

CGPoint tickMarkPoint(const QVAxisTicks& ticks, const QVGraphInfo& info, double k) {
  const double along = k * ticks.spacing;
  return ticks.vertical ? pointForValue(info, {ticks.axisPosition, along})
                        : pointForValue(info, {along, ticks.axisPosition});
}

void drawAxisTickMarks(const QVAxisTicks& ticks, const QVGraphInfo& info, const CGContextRef& context) {
  if (ticks.axisPosition == -std::numeric_limits<double>::infinity()) return;
  if (!usablePositive(ticks.spacing) || !indexRangeIsCountable(ticks.firstIndex, ticks.lastIndex, kMaxTickMarks))
    return;
  const float half = static_cast<float>(ticks.markLength / 2);
  for (double u = ticks.firstIndex; u <= ticks.lastIndex; ++u) {
    const CGPoint p = tickMarkPoint(ticks, info, u);
    if (ticks.vertical) {
      contextMoveToFinitePoint(context, p.x + half, p.y);
      contextAddLineToFinitePoint(context, p.x - half, p.y);
    } else {
      contextMoveToFinitePoint(context, p.x, p.y + half);
      contextAddLineToFinitePoint(context, p.x, p.y - half);
    }
  }
}
