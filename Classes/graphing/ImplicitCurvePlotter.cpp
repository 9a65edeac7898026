#include "Classes/graphing/ImplicitCurvePlotter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/expression/Expression.h"
#include "Classes/expression/PolynomialInXAndY.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A leaf side is kept in 16 bits; the right-step above holds this while a point is unsampled.
constexpr uint16_t kUnsampled = 0xFFFF;
constexpr int kMaxCellSide = 0xFFFE;
}  // namespace

// A grid point: f there and the steps, in fine units, to the next sample along the edges of the
// leaves that meet at it.
struct ImplicitCurvePlotter::Sample {
  double value = kNaN;
  uint16_t upStepOfLeafOnLeft = 0;    // set at a leaf's lower-right corner: its height
  uint16_t upStepOfLeafOnRight = 0;   // set at a leaf's lower-left corner: its height
  uint16_t rightStepOfLeafAbove = 0;  // set at a leaf's lower-left corner: its width
  uint16_t rightStepOfLeafBelow = 0;  // set at a leaf's upper-left corner: its width
};
static_assert(sizeof(double) + 4 * sizeof(uint16_t) == 16);

ImplicitCurvePlotter::ImplicitCurvePlotter(const CGContextRef& context, const QVGraphInfo& window,
                                           const Ref<Expression>& function, const Ref<LevelCurveHeights>& heights,
                                           bool roundSmallImaginaryParts)
    : context_(context),
      window_(window),
      function_(function),
      polynomial_(function ? PolynomialInXAndY::polynomialWithExpression(function) : nullptr),
      roundSmallImaginaryParts_(roundSmallImaginaryParts),
      height_(QVIntegerConversion::saturatingInt32(window.graphHeightInPoints)) {
  nx_ = 2 * QVIntegerConversion::saturatingInt32(window.graphWidthInPoints);
  ny_ = 2 * height_;
  dx_ = (window.xMax - window.xMin) / nx_;
  dy_ = (window.yMax - window.yMin) / ny_;
  if (!heights) {
    heights_.push_back(0);
  } else {
    // An archive can hold any count; past the eleventh nothing is drawn, below one nothing at all.
    const long count = std::min<long>(heights->curveCount(), kMaxHeights);
    for (long i = 0; i < count; ++i) heights_.push_back(heights->heightAtIndex(i));
  }
}

ImplicitCurvePlotter::~ImplicitCurvePlotter() = default;

double ImplicitCurvePlotter::functionValue(double x, double y) const {
  if (polynomial_) return polynomial_->doublevalueWithVariableValue1Value2(x, y);
  if (!function_) return kNaN;
  const ComplexDouble v = function_->valueWithVariableValue1Value2(x, y);
  const bool real = v.imag() == 0 || (roundSmallImaginaryParts_ && std::fabs(v.imag()) < 1e-11);
  return real ? v.real() : kNaN;
}

ImplicitCurvePlotter::Sample& ImplicitCurvePlotter::record(int i, int j) { return columns_[i][j]; }

double ImplicitCurvePlotter::sample(int i, int j) {
  Sample& s = record(i, j);
  if (s.rightStepOfLeafAbove != kUnsampled) return s.value;
  s = Sample{};
  s.value = functionValue(window_.xMin + i * dx_, window_.yMin + j * dy_);
  ++samples_;
  return s.value;
}

void ImplicitCurvePlotter::provideColumn(int i) {
  if (!spareColumns_.empty()) {
    columns_[i] = std::move(spareColumns_.back());
    spareColumns_.pop_back();
  } else {
    columns_[i] = std::make_unique<Sample[]>(static_cast<size_t>(ny_) + 1);
  }
  for (int j = 0; j <= ny_; ++j) columns_[i][j].rightStepOfLeafAbove = kUnsampled;
  mostColumnsHeld_ = std::max(mostColumnsHeld_, ++columnsHeld_);
}

void ImplicitCurvePlotter::releaseColumn(int i) {
  if (!columns_[i]) return;
  spareColumns_.push_back(std::move(columns_[i]));
  --columnsHeld_;
}

void ImplicitCurvePlotter::plot(int n, int m) {
  samples_ = leaves_ = mostColumnsHeld_ = columnsHeld_ = 0;
  if (n < 1 || m < 1 || nx_ < 1 || ny_ < 1 || heights_.empty()) return;
  if (nx_ / n > kMaxCellSide || ny_ / m > kMaxCellSide) return;
  auto bandEdge = [&](int k) { return static_cast<int>(static_cast<int64_t>(k) * nx_ / n); };
  auto rowEdge = [&](int r) { return static_cast<int>(static_cast<int64_t>(r) * ny_ / m); };
  auto forEachCell = [&](int k, auto&& work) {
    for (int r = 1; r <= m; ++r) work(Cell{bandEdge(k), rowEdge(r - 1), bandEdge(k + 1), rowEdge(r)});
  };

  // The table has a slot per grid column, however wide the canvas.
  columns_.clear();
  columns_.resize(static_cast<size_t>(nx_) + 1);
  for (int i = 0; i <= std::min(bandEdge(2), nx_); ++i) provideColumn(i);
  lowestHeldColumn_ = 0;
  forEachCell(0, [&](Cell c) { subdivide(c); });
  for (int k = 1; k < n; ++k) {
    forEachCell(k, [&](Cell c) { subdivide(c); });
    forEachCell(k - 1, [&](Cell c) { trace(c); });
    if (k + 1 < n) {
      // Band k − 1 is traced: its columns, up to band k's left edge, serve band k + 1.
      for (; lowestHeldColumn_ < bandEdge(k); ++lowestHeldColumn_) releaseColumn(lowestHeldColumn_);
      for (int i = bandEdge(k + 1) + 1; i <= bandEdge(k + 2); ++i)
        if (!columns_[i]) provideColumn(i);
    }
  }
  forEachCell(n - 1, [&](Cell c) { trace(c); });
  columns_.clear();
  spareColumns_.clear();
}

bool ImplicitCurvePlotter::splits(const Cell& c, double& centre) {
  const double corners[4] = {sample(c.x0, c.y0), sample(c.x1, c.y0), sample(c.x0, c.y1), sample(c.x1, c.y1)};
  if (c.x1 <= c.x0 + 1 && c.y1 <= c.y0 + 1) return false;
  centre = sample((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2);
  int above = 0, below = 0;
  for (double v : corners) above += v > centre, below += v < centre;
  // The centre is a local extreme: a closed curve or a feature may hide in the cell.
  return above >= 3 || below >= 3;
}

void ImplicitCurvePlotter::subdivide(Cell c) {
  while (c.x1 > c.x0 && c.y1 > c.y0) {
    double centre;
    if (!splits(c, centre)) {
      ++leaves_;
      const uint16_t w = static_cast<uint16_t>(c.x1 - c.x0), h = static_cast<uint16_t>(c.y1 - c.y0);
      record(c.x0, c.y0).rightStepOfLeafAbove = w;
      record(c.x0, c.y0).upStepOfLeafOnRight = h;
      record(c.x0, c.y1).rightStepOfLeafBelow = w;
      record(c.x1, c.y0).upStepOfLeafOnLeft = h;
      return;
    }
    const int xm = (c.x0 + c.x1) / 2, ym = (c.y0 + c.y1) / 2;
    subdivide({c.x0, c.y0, xm, ym});
    subdivide({xm, c.y0, c.x1, ym});
    subdivide({c.x0, ym, xm, c.y1});
    c = {xm, ym, c.x1, c.y1};
  }
}

void ImplicitCurvePlotter::trace(Cell c) {
  while (c.x1 > c.x0 && c.y1 > c.y0) {
    double centre;
    if (!splits(c, centre)) {
      traceLeaf(c);
      return;
    }
    const int xm = (c.x0 + c.x1) / 2, ym = (c.y0 + c.y1) / 2;
    trace({c.x0, c.y0, xm, ym});
    trace({xm, c.y0, c.x1, ym});
    trace({c.x0, ym, xm, c.y1});
    c = {xm, ym, c.x1, c.y1};
  }
}

void ImplicitCurvePlotter::traceLeaf(const Cell& leaf) {
  for (double h : heights_) traceLeafAtHeight(leaf, h);
}

namespace {
// The point of h between two samples at positions a and b, rounded to a fine unit; NaN when it
// meets a value that is NaN or not finite.
double interpolate(int a, double va, int b, double vb, double h) {
  const double at = a + (h - va) / (vb - va) * (b - a);
  if (!std::isfinite(at)) return kNaN;
  return QVIntegerConversion::saturatingInt32(at + 0.5);
}

bool brackets(double va, double vb, double h) { return (va > h) != (vb > h); }
}  // namespace

double ImplicitCurvePlotter::crossingOnHorizontalEdge(int x0, int x1, int y, bool below, double h) {
  // The neighbour across the edge: the leaf below the bottom edge, or above the top edge.
  auto neighbourStep = [&](int x) {
    const Sample& s = record(x, y);
    return below ? s.rightStepOfLeafBelow : s.rightStepOfLeafAbove;
  };
  const Sample& start = record(x0, y);
  const int own = below ? start.rightStepOfLeafAbove : start.rightStepOfLeafBelow;
  const int theirs = neighbourStep(x0);
  if (theirs > 0 && theirs < own) {
    // Along the finer neighbour's samples; the walk ends at the far corner, at a zero or
    // unsampled link.
    for (int x = x0; x < x1;) {
      if (record(x, y).rightStepOfLeafAbove == kUnsampled) break;
      const int step = neighbourStep(x);
      if (step == 0 || step == kUnsampled || x + step > x1) break;
      const double va = record(x, y).value, vb = sample(x + step, y);
      if (brackets(va, vb, h)) return interpolate(x, va, x + step, vb, h);
      x += step;
    }
  }
  return interpolate(x0, record(x0, y).value, x1, record(x1, y).value, h);
}

double ImplicitCurvePlotter::crossingOnVerticalEdge(int x, int y0, int y1, bool left, double h) {
  // The neighbour across the edge: the leaf on the left of the left edge, or on the right.
  auto neighbourStep = [&](int y) {
    const Sample& s = record(x, y);
    return left ? s.upStepOfLeafOnLeft : s.upStepOfLeafOnRight;
  };
  const Sample& start = record(x, y0);
  const int own = left ? start.upStepOfLeafOnRight : start.upStepOfLeafOnLeft;
  const int theirs = neighbourStep(y0);
  if (theirs > 0 && theirs < own) {
    for (int y = y0; y < y1;) {
      if (record(x, y).rightStepOfLeafAbove == kUnsampled) break;
      const int step = neighbourStep(y);
      if (step == 0 || y + step > y1) break;
      const double va = record(x, y).value, vb = sample(x, y + step);
      if (brackets(va, vb, h)) return interpolate(y, va, y + step, vb, h);
      y += step;
    }
  }
  return interpolate(y0, record(x, y0).value, y1, record(x, y1).value, h);
}

void ImplicitCurvePlotter::drawSegment(double x1, double y1, double x2, double y2) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  drawn_ = true;
  contextMoveToFinitePoint(context_, x1 / 2, height_ - y1 / 2);
  contextAddLineToFinitePoint(context_, x2 / 2, height_ - y2 / 2);
}

void ImplicitCurvePlotter::traceLeafAtHeight(const Cell& c, double h) {
  const double lowerLeft = record(c.x0, c.y0).value, lowerRight = record(c.x1, c.y0).value;
  const double upperLeft = record(c.x0, c.y1).value, upperRight = record(c.x1, c.y1).value;
  // A NaN corner, like a NaN height, counts as not above.
  const int bits =
      (lowerRight > h ? 1 : 0) | (lowerLeft > h ? 2 : 0) | (upperRight > h ? 4 : 0) | (upperLeft > h ? 8 : 0);
  if (bits == 0 || bits == 15) return;

  struct Point {
    double x, y;
  };
  auto leftCrossing = [&] { return Point{double(c.x0), crossingOnVerticalEdge(c.x0, c.y0, c.y1, true, h)}; };
  auto rightCrossing = [&] { return Point{double(c.x1), crossingOnVerticalEdge(c.x1, c.y0, c.y1, false, h)}; };
  auto bottomCrossing = [&] { return Point{crossingOnHorizontalEdge(c.x0, c.x1, c.y0, true, h), double(c.y0)}; };
  auto topCrossing = [&] { return Point{crossingOnHorizontalEdge(c.x0, c.x1, c.y1, false, h), double(c.y1)}; };
  auto segment = [&](Point p, Point q) { drawSegment(p.x, p.y, q.x, q.y); };

  switch (bits) {
    case 1:
    case 14: segment(bottomCrossing(), rightCrossing()); return;
    case 2:
    case 13: segment(leftCrossing(), bottomCrossing()); return;
    case 3:
    case 12: segment(leftCrossing(), rightCrossing()); return;
    case 4:
    case 11: segment(topCrossing(), rightCrossing()); return;
    case 5:
    case 10: segment(bottomCrossing(), topCrossing()); return;
    case 7:
    case 8: segment(leftCrossing(), topCrossing()); return;
    default: break;  // 6 and 9: a saddle
  }
  const Point left = leftCrossing(), right = rightCrossing(), bottom = bottomCrossing(), top = topCrossing();
  const double w = c.x1 - c.x0, hh = c.y1 - c.y0;
  const double a = (bottom.x - c.x0) / w, b = (top.x - c.x0) / w;
  const double l = (left.y - c.y0) / hh, r = (right.y - c.y0) / hh;
  // Where the chord bottom–top meets the chord left–right, as fractions up and across the cell.
  const double e = (l + (r - l) * a) / (1 - (r - l) * (b - a));
  double value = kNaN;
  if (std::isfinite(e)) {
    const double across = a + (b - a) * e;
    value = functionValue(window_.xMin + (c.x0 + across * w) * dx_, window_.yMin + (c.y0 + e * hh) * dy_);
    ++samples_;
  }
  if (value == h) {
    segment(bottom, top);
    segment(left, right);
  } else if (!std::isnan(value) && (value > h) == (upperRight > h)) {
    segment(left, top);
    segment(bottom, right);
  } else {
    segment(left, bottom);
    segment(top, right);
  }
}
