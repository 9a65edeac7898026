/*
 * Keeps a polyline that grows at both ends, from single segments or whole paths that share an end
 * point with it. The points lie in two vectors, front_ in reverse order and then back_, and
 * readers go through them in that order. Once the two ends meet the path is a loop and accepts
 * nothing more. Ends are matched by exact equality of coordinates.
 */
#include "Classes/graphing/GraphViewPath.h"

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

// With front_ = {b, a} and back_ = {c}, index 0 gives a and index 2 gives c. The index must lie
// below the point count.
CGPoint GraphViewPath::pointAtIndex(long i) const {
  const size_t k = static_cast<size_t>(i);
  return k < front_.size() ? front_[front_.size() - 1 - k] : back_[k - front_.size()];
}

std::vector<CGPoint> GraphViewPath::pointArray() const {
  std::vector<CGPoint> points(front_.rbegin(), front_.rend());
  points.insert(points.end(), back_.begin(), back_.end());
  return points;
}

bool GraphViewPath::tryToAddLineSegmentFromPointToPointMakingLoop(CGPoint p1, CGPoint p2, bool* madeLoop) {
  *madeLoop = false;
  if (isEmpty()) {
    append(p1);
    if (p2 == p1) {
      isLoop_ = *madeLoop = true;
    } else {
      append(p2);
    }
    return true;
  }
  if (isLoop_) return false;
  const CGPoint first = firstPoint(), last = lastPoint();
  if (p1 == last || p2 == last) {
    const CGPoint added = p1 == last ? p2 : p1;
    append(added);
    // The closing point is stored again at the end, so drawing a loop needs no separate closing
    // step.
    if (added == first) isLoop_ = *madeLoop = true;
    return true;
  }
  // No loop test is needed here: a segment whose other end is the last point was taken above.
  if (p1 == first) {
    prepend(p2);
    return true;
  }
  if (p2 == first) {
    prepend(p1);
    return true;
  }
  return false;
}

bool GraphViewPath::tryToMergePathMakingLoop(const Ref<GraphViewPath>& other, bool* madeLoop) {
  *madeLoop = false;
  if (isLoop_ || !other || other->isEmpty()) return false;
  const std::vector<CGPoint> o = other->pointArray();
  if (isEmpty()) {
    back_ = o;
    checkCondition(!isEmpty());
    return true;
  }
  const CGPoint fo = o.front(), lo = o.back(), fs = firstPoint(), ls = lastPoint();
  if (fo == fs) {
    // O's points after its first, each put in front: S begins with O reversed.
    for (size_t i = 1; i < o.size(); ++i) prepend(o[i]);
    if (lo == ls) isLoop_ = *madeLoop = true;
  } else if (lo == fs) {
    // Walks O backwards from the point before its last: O = a, b, c in front of S = c, d gives a,
    // b, c, d, with c kept once.
    for (size_t i = o.size() - 1; i-- > 0;) prepend(o[i]);
    if (fo == ls) isLoop_ = *madeLoop = true;
  } else if (fo == ls) {
    for (size_t i = 1; i < o.size(); ++i) append(o[i]);
  } else if (lo == ls) {
    for (size_t i = o.size() - 1; i-- > 0;) append(o[i]);
  } else {
    return false;
  }
  checkCondition(!isEmpty());
  return true;
}

void GraphViewPath::drawInContext(const CGContextRef& context) const {
  if (isEmpty()) return;
  bool first = true;
  auto add = [&](CGPoint p) {
    first ? CGContextMoveToPoint(context, p.x, p.y) : CGContextAddLineToPoint(context, p.x, p.y);
    first = false;
  };
  for (auto it = front_.rbegin(); it != front_.rend(); ++it) add(*it);
  for (CGPoint p : back_) add(p);
}

std::string GraphViewPath::description() const {
  if (isEmpty()) return "empty Path";
  if (count() == 1) return "1 point " + NSStringFromCGPoint(firstPoint());
  return std::to_string(count()) + " points " + NSStringFromCGPoint(firstPoint()) + " -> " +
         NSStringFromCGPoint(lastPoint());
}

std::string GraphViewPath::longDescription() const {
  std::string text = "(";
  const std::vector<CGPoint> points = pointArray();
  for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + NSStringFromCGPoint(points[i]);
  return text + ")";
}
