#pragma once
// One boundary path of a shaded inequality: a polyline of points that grows at both ends as
// segments and other paths join it, until it closes into a loop, which takes nothing more. Points
// are compared exactly.

#include <deque>
#include <string>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSObject.h"

class GraphViewPath : public NSObject {
  NS_CLASS(GraphViewPath, NSObject)

  // Takes the segment when one of its ends meets an end of the path (an empty path takes any);
  // sets *madeLoop when appending closed the path.
  bool tryToAddLineSegmentFromPointToPointMakingLoop(CGPoint p1, CGPoint p2, bool* madeLoop);
  // Takes the points of another path that meets one of its ends; sets *madeLoop when that closed it.
  bool tryToMergePathMakingLoop(const Ref<GraphViewPath>& other, bool* madeLoop);

  CGPoint firstPoint() const { return points_.front(); }
  CGPoint lastPoint() const { return points_.back(); }
  CGPoint pointAtIndex(long i) const { return points_[static_cast<size_t>(i)]; }
  long count() const { return static_cast<long>(points_.size()); }
  bool isEmpty() const { return points_.empty(); }
  bool isLoop() const { return isLoop_; }
  const std::deque<CGPoint>& pointArray() const { return points_; }
  // A move to the first point and a line to each further one; not closed.
  void drawInContext(const CGContextRef& context) const;

  // "empty Path", "1 point {x, y}" or "N points {x, y} -> {x, y}".
  std::string description() const override;
  // Every point.
  std::string longDescription() const;

 private:
  std::deque<CGPoint> points_;
  bool isLoop_ = false;
};
