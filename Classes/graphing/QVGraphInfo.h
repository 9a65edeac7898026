#pragma once
// The graph-window record: the size of a drawing area in points and the value rectangle it shows,
// and the plain functions over it that every picture of the plane uses (the graph canvas, the
// statistics plots): mapping between values and points, moving and zooming, comparing, where a
// value point lies against the window, and the archive form. Value space has y growing upwards,
// point space y growing downwards: point y 0 is yMax. The all-zero record stands for a window not
// computed yet. Nothing keeps state; drawing in value space is in QVGraphInfoDrawing.h.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"

class NSCoder;

struct QVGraphInfo {
  float graphWidthInPoints = 0;
  float graphHeightInPoints = 0;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  bool operator==(const QVGraphInfo&) const = default;
};

// A point of value space; both coordinates NaN is the undefined value point.
struct QVDoublePoint {
  double x = 0;
  double y = 0;
};

QVGraphInfo makeGraphInfo(float width, float height, double xMin, double xMax, double yMin, double yMax);
// The window of the given size whose maps send point A to value A and point B to value B, each
// axis by itself, computed in single precision; y is not flipped (the caller orients its points).
QVGraphInfo graphInfoWithPointValuePairs(CGPoint pointA, CGPoint valueA, CGPoint pointB, CGPoint valueB, CGSize size);

// Value to point, in doubles, narrowed to float.
float pointXForValueX(const QVGraphInfo& info, double x);
float pointYForValueY(const QVGraphInfo& info, double y);
float pointCoordinateForValue(const QVGraphInfo& info, double v, bool isY);
CGPoint pointForValue(const QVGraphInfo& info, QVDoublePoint value);
// A displacement in points: no offsets, y negated.
CGPoint pointVectorForValueVector(const QVGraphInfo& info, QVDoublePoint vector);
// The square about the value origin of half-side r, from its lower-left corner (negative height).
CGRect screenRectForCircleAboutOrigin(const QVGraphInfo& info, double r);

// Both bounds of each axis moved by a distance in points, in single precision. An axis whose
// bounds would collapse to one float (or leave the float range) moves in double precision instead,
// so windows at large coordinates (times near 1.7e9) keep their width.
QVGraphInfo graphInfoMovedByPoints(const QVGraphInfo& info, float dx, float dy);
// Each half range times its factor about the centre, never below |centre| × 1e-10.
QVGraphInfo graphInfoZoomedAboutCenter(const QVGraphInfo& info, double fx, double fy);
// yMax set so that both axes have the scale of x (the ratio height / width in single precision).
QVGraphInfo graphInfoWithEqualScale(const QVGraphInfo& info);
bool graphInfosAreEqual(const QVGraphInfo& a, const QVGraphInfo& b);
// Whether every field is zero: the empty cache.
bool graphInfoIsZero(const QVGraphInfo& info);

double windowDiagonal(const QVGraphInfo& info);
// The distance from the value origin to the nearest point of the window (0 when it holds it).
double windowMinimumDistanceFromOrigin(const QVGraphInfo& info);
// The distance from the value origin to the farthest corner.
double windowMaximumDistanceFromOrigin(const QVGraphInfo& info);
// Inclusive bounds; false for the undefined point. A NaN in one coordinate alone passes that
// coordinate's tests, which fail only on a definite comparison.
bool valuePointIsInWindow(const QVGraphInfo& info, QVDoublePoint p);
// On one of the four sides within 1e-11; false when a coordinate is NaN.
bool valuePointIsOnWindowBorder(QVDoublePoint p, const QVGraphInfo& info);
// The side the point lies on, compared in floats: 0 left (x = xMin), 2 right, 1 bottom (y = yMin),
// 3 top, tested in that order; 4, with the soft assertion, for a point on no side.
int windowEdgeOfValuePoint(double x, double y, const QVGraphInfo& info);

namespace NSCoder_QVGraphInfoAdditions {
// Six doubles under the key followed by ".graphWidthInPoints", ".graphHeightInPoints", ".xMin",
// ".xMax", ".yMin" and ".yMax"; a missing key reads as 0.
void encodeQVGraphInfoForKey(NSCoder& coder, const QVGraphInfo& info, const std::string& key);
QVGraphInfo decodeQVGraphInfoForKey(NSCoder& coder, const std::string& key);
}  // namespace NSCoder_QVGraphInfoAdditions
