#pragma once
// Where tick marks go along one axis: multiples of a spacing taken from the sequence
// ..., 0.5, 1, 2, 5, 10, 20, ... (the 1-2-5 numbers, index 0 being 1), and the marks themselves.

#include <cstdint>
#include <optional>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/CoreGraphics/CGContext.h"

// The ticks of one axis: tick k stands at k × spacing for firstIndex ≤ k ≤ lastIndex, across the
// axis at axisPosition (minus infinity: the axis is off screen and no marks are drawn).
struct QVAxisTicks {
  double firstIndex = 0;
  double spacing = 0;
  double lastIndex = -1;
  double axisPosition = 0;
  double markLength = 0;
  bool vertical = false;
};

// {1, 2, 5}[k mod 3] × 10^floor(k / 3).
double niceNumberWithIndex(int64_t k);
// The index of the smallest 1-2-5 number n with n × count ≥ range; none for a range or count that
// is not finite and positive.
std::optional<int64_t> smallestNiceIndexCovering(double range, double count);
// That number, or 0 where there is no index.
double smallestNiceNumberCovering(double range, double count);
// Ticks at the largest 1-2-5 spacing d with d × count ≤ max − min, axis position 0; the caller sets
// the mark length. A range or count that is not finite and positive gives spacing 0 and no ticks.
QVAxisTicks makeAxisTicks(double min, double max, double count, bool vertical);
// The point of tick k.
CGPoint tickMarkPoint(const QVAxisTicks& ticks, const QVGraphInfo& info, double k);
// Adds a mark of markLength across the axis at every tick (the caller strokes). Nothing for an
// axis off screen, a spacing that is not finite and positive, or more than 10 000 marks.
void drawAxisTickMarks(const QVAxisTicks& ticks, const QVGraphInfo& info, const CGContextRef& context);
