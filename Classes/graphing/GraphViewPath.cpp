#include "Classes/graphing/GraphViewPath.h"

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

bool GraphViewPath::tryToAddLineSegmentFromPointToPointMakingLoop(CGPoint p1, CGPoint p2, bool* madeLoop) {
  *madeLoop = false;
  if (points_.empty()) {
    points_.push_back(p1);
    if (p2 == p1) {
      isLoop_ = *madeLoop = true;
    } else {
      points_.push_back(p2);
    }
    return true;
  }
  if (isLoop_) return false;
  const CGPoint first = firstPoint(), last = lastPoint();
  if (p1 == last || p2 == last) {
    const CGPoint added = p1 == last ? p2 : p1;
    points_.push_back(added);
    if (added == first) isLoop_ = *madeLoop = true;
    return true;
  }
  if (p1 == first) {
    points_.push_front(p2);
    return true;
  }
  if (p2 == first) {
    points_.push_front(p1);
    return true;
  }
  return false;
}

bool GraphViewPath::tryToMergePathMakingLoop(const Ref<GraphViewPath>& other, bool* madeLoop) {
  *madeLoop = false;
  if (isLoop_ || !other || other->isEmpty()) return false;
  const auto& o = other->points_;
  if (points_.empty()) {
    points_ = o;
    checkCondition(!points_.empty());
    return true;
  }
  const CGPoint fo = o.front(), lo = o.back(), fs = firstPoint(), ls = lastPoint();
  if (fo == fs) {
    // O's points after its first, each put in front: S begins with O reversed.
    for (size_t i = 1; i < o.size(); ++i) points_.push_front(o[i]);
    if (lo == ls) isLoop_ = *madeLoop = true;
  } else if (lo == fs) {
    for (size_t i = o.size() - 1; i-- > 0;) points_.push_front(o[i]);
    if (fo == ls) isLoop_ = *madeLoop = true;
  } else if (fo == ls) {
    for (size_t i = 1; i < o.size(); ++i) points_.push_back(o[i]);
  } else if (lo == ls) {
    for (size_t i = o.size() - 1; i-- > 0;) points_.push_back(o[i]);
  } else {
    return false;
  }
  checkCondition(!points_.empty());
  return true;
}

void GraphViewPath::drawInContext(const CGContextRef& context) const {
  if (points_.empty()) return;
  CGContextMoveToPoint(context, points_.front().x, points_.front().y);
  for (size_t i = 1; i < points_.size(); ++i) CGContextAddLineToPoint(context, points_[i].x, points_[i].y);
}

std::string GraphViewPath::description() const {
  if (points_.empty()) return "empty Path";
  if (points_.size() == 1) return "1 point " + NSStringFromCGPoint(points_.front());
  return std::to_string(points_.size()) + " points " + NSStringFromCGPoint(points_.front()) + " -> " +
         NSStringFromCGPoint(points_.back());
}

std::string GraphViewPath::longDescription() const {
  std::string text = "(";
  for (size_t i = 0; i < points_.size(); ++i) text += (i ? ", " : "") + NSStringFromCGPoint(points_[i]);
  return text + ")";
}
