#pragma once
// Line geometry for the graph pictures: points and lines of value space in doubles (where a ray
// leaves the window), lines of point space in floats (whether a label's rectangle crosses a line,
// and pushing it off one), and the small integer operations the tick code needs.

#include <cstdint>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/CoreGraphics/CGGeometry.h"

// A line through two value points, or the segment between them.
struct QVDoubleLine {
  QVDoublePoint p1;
  QVDoublePoint p2;
};

// A line through two points of point space (float values). Both ends at the undefined point of
// QVGeometry.h is the undefined line.
struct QVCGLine {
  CGPoint p1;
  CGPoint p2;
};

// --- Value space ---
QVDoublePoint makeDoublePoint(double x, double y);
QVDoubleLine makeDoubleLine(QVDoublePoint p1, QVDoublePoint p2);
QVDoublePoint undefinedDoublePoint();
bool doublesBothNaN(double a, double b);
bool doublePointIsUndefined(QVDoublePoint p);
bool doublePointIsFinite(QVDoublePoint p);
// p is not undefined and both coordinates are equal.
bool doublePointsAreEqual(QVDoublePoint p, QVDoublePoint q);
bool doublePointsBothUndefined(QVDoublePoint p, QVDoublePoint q);
QVDoublePoint doublePointScaled(QVDoublePoint p, double k);
QVDoublePoint doublePointDifference(QVDoublePoint p, QVDoublePoint q);
double doublePointDotProduct(QVDoublePoint p, QVDoublePoint q);
double doubleHypotenuse(double a, double b);
// Second end minus first; undefined when both ends are.
QVDoublePoint doubleLineVector(QVDoubleLine line);
// The vector over its length when the length is a normal number, else undefined.
QVDoublePoint doubleLineUnitVector(QVDoubleLine line);
// Both ends finite and different.
bool doubleLineIsValid(QVDoubleLine line);
bool doubleLineIsVertical(QVDoubleLine line);
bool doubleLineIsHorizontal(QVDoubleLine line);
// NaN for a line that is not valid, or vertical (horizontal) where no single answer exists.
double doubleLineYAtX(QVDoubleLine line, double x);
double doubleLineXAtY(QVDoubleLine line, double y);
// Where the ray from the line's first point along its direction leaves the window; undefined when
// it leaves behind the first point or not at all.
QVDoublePoint windowExitPointOfLine(QVDoubleLine line, const QVGraphInfo& info);
// The point line of two value points.
QVCGLine screenLineForValueLine(const QVGraphInfo& info, QVDoublePoint p1, QVDoublePoint p2);

// --- Point space ---
QVCGLine makeCGLine(float x1, float y1, float x2, float y2);
QVCGLine undefinedCGLine();
bool lineIsUndefined(QVCGLine line);
// Second point minus first, or the undefined point for an undefined line.
CGPoint cgLineVector(QVCGLine line);
// The vector over its length when the length is a normal number, else the undefined point.
CGPoint cgLineUnitVector(QVCGLine line);
// Whether the rectangle has a corner strictly on each side of the line (false for an undefined
// or zero-length line).
bool cgLineCrossesRect(QVCGLine line, CGRect rect);
// The rectangle moved along the direction until it no longer crosses the line, its size kept;
// the null rectangle when the direction runs (nearly) along the line, or is not usable.
CGRect rectPushedOffCGLine(CGRect rect, QVCGLine line, CGPoint direction);

// --- Integers (64-bit arithmetic; a divisor of 0 reports through the soft assertion and gives 0) ---
// a mod b, plus b when negative.
int64_t integerPositiveModulo(int64_t a, int64_t b);
// The largest integer not above a / b.
int64_t integerFloorDivision(int64_t a, int64_t b);
// Whether the whole numbers first, first + 1, ..., last (held in doubles) can be counted one by one
// and are at most `most`: both finite and below 2^52, where k + 1 may equal k.
bool indexRangeIsCountable(double first, double last, double most);
