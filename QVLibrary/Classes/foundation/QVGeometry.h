#pragma once
// Plain functions on points, sizes and rectangles shared by the views, the graph, the keyboards and
// the labels. Every function takes its values by copy and returns a new value.
//
// Edges of a rectangle are numbered 0 (min x, left), 1 (min y, top), 2 (max x, right) and
// 3 (max y, bottom). Directions 0 to 3 are the unit vectors (0, 1), (1, 0), (0, -1) and (-1, 0).

#include <cfloat>

#include "Platform/CoreGraphics/CGGeometry.h"

// The undefined point stands for a missing point: both coordinates the largest finite 32-bit float.
inline constexpr CGFloat QVUndefinedCoordinate = FLT_MAX;
inline constexpr CGPoint QVUndefinedPoint{QVUndefinedCoordinate, QVUndefinedCoordinate};

// Rectangles.
CGPoint rectCenter(CGRect rect);
// The standardised rectangle from (x1, y1) to (x2, y2).
CGRect rectWithCorners(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2);
// The rectangle without a strip of thickness t along an edge; the null rectangle for an unknown edge.
CGRect rectRemovingStripAtEdge(CGRect rect, CGFloat thickness, int edge);
// The strip that rectRemovingStripAtEdge removes; the null rectangle for an unknown edge.
CGRect rectStripAtEdge(CGRect rect, CGFloat thickness, int edge);
// A rectangle of the given width, `gap` right of the rectangle, with its y and height.
CGRect rectRightOfRect(CGRect rect, CGFloat gap, CGFloat width);
CGRect rectScaled(CGRect rect, CGFloat k);
CGRect rectScaledAndOffset(CGRect rect, CGFloat k, CGFloat dx, CGFloat dy);
// The unit vector of a direction 0 to 3; any other number reports an error condition and gives (0, 0).
CGPoint unitVectorForDirection(int direction);

// Points and vectors.
CGPoint pointScaled(CGPoint p, CGFloat k);
CGPoint pointSum(CGPoint p, CGPoint q);
CGPoint pointDifference(CGPoint p, CGPoint q);
CGFloat pointDotProduct(CGPoint u, CGPoint v);
// a·u + b·v
CGPoint pointLinearCombination(CGFloat a, CGPoint u, CGFloat b, CGPoint v);
CGFloat pointDistance(CGPoint p, CGPoint q);
CGFloat distanceBetweenPoints(CGPoint p, CGPoint q);
CGFloat vectorLength(CGPoint v);
// The vector scaled to length 1; the undefined point for the undefined point or a zero vector.
CGPoint pointNormalized(CGPoint v);
bool pointIsUndefined(CGPoint p);
// A quarter turn: (-y, x).
CGPoint pointPerpendicular(CGPoint v);

// Sizes.
CGSize sizeScaled(CGSize s, CGFloat k);
CGSize factorTimesSize(CGFloat k, CGSize s);
// Each side becomes the integer part of (side + 0.9999): 12 stays 12, 12.0001 becomes 13, and a
// side within 0.0001 above a whole number is not raised.
CGSize sizeRoundedUp(CGSize s);
CGSize sizeMaximum(CGSize s, CGSize t);
