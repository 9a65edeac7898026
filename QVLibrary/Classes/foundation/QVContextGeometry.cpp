/*
 * Guards drawing calls against values that would spoil a context. Transformations are tested for a
 * usable inverse, since setting one means undoing the current one first, and path points are
 * tested for finite coordinates. A null context makes the functions do nothing.
 */
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"

#include <cmath>

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// Invertible when the determinant is non-zero and the inverse is finite: a near-singular
// transformation would otherwise put infinities into every later drawing.
bool isInvertible(CGAffineTransform t) {
  const CGFloat det = t.a * t.d - t.b * t.c;
  if (det == 0 || !std::isfinite(det)) return false;
  const CGAffineTransform inverse = CGAffineTransformInvert(t);
  return std::isfinite(inverse.a) && std::isfinite(inverse.b) && std::isfinite(inverse.c) && std::isfinite(inverse.d) &&
         std::isfinite(inverse.tx) && std::isfinite(inverse.ty);
}

bool isFinitePoint(CGFloat x, CGFloat y) { return std::isfinite(x) && std::isfinite(y); }
}  // namespace

void contextResetTransform(const CGContextRef& context) {
  if (!context) return;
  const CGAffineTransform current = CGContextGetCTM(context);
  if (!isInvertible(current)) {
    reportErrorCondition();
    return;
  }
  // Concatenating the inverse cancels the current scale: 2 times 1/2 is 1.
  CGContextConcatCTM(context, CGAffineTransformInvert(current));
}

void contextSetTransform(const CGContextRef& context, CGAffineTransform transform) {
  if (!context) return;
  if (!isInvertible(transform)) reportErrorCondition();
  // Concatenation multiplies into what is there, so without this reset a scale of 3 set after a
  // scale of 2 would draw at 6.
  contextResetTransform(context);
  CGContextConcatCTM(context, transform);
}

void contextMoveToFinitePoint(const CGContextRef& context, CGFloat x, CGFloat y) {
  if (context && isFinitePoint(x, y)) CGContextMoveToPoint(context, x, y);
}

void contextAddLineToFinitePoint(const CGContextRef& context, CGFloat x, CGFloat y) {
  // A skipped point leaves the path's current point where it was, so a gap needs a move before the
  // next line.
  if (context && isFinitePoint(x, y)) CGContextAddLineToPoint(context, x, y);
}
