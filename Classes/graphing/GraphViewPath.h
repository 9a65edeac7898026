#pragma once
// One boundary path of a shaded inequality: a polyline of points that grows at both ends as
// segments and other paths join it, until it closes into a loop, which takes nothing more. Points
// are compared exactly.

#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSObject.h"

class GraphViewPath : public NSObject {
  NS_CLASS(GraphViewPath, NSObject)

  // Takes the segment when one of its ends meets an end of the path (an empty path takes any);
  // sets *madeLoop when appending closed the path.
  bool tryToAddLineSegmentFromPointToPointMakingLoop(CGPoint p1, CGPoint p2, bool* madeLoop);
  // Takes the points of another path that meets one of its ends; sets *madeLoop when that closed it.
  bool tryToMergePathMakingLoop(const Ref<GraphViewPath>& other, bool* madeLoop);

  CGPoint firstPoint() const { return front_.empty() ? back_.front() : front_.back(); }
  CGPoint lastPoint() const { return back_.empty() ? front_.front() : back_.back(); }
  CGPoint pointAtIndex(long i) const;
  long count() const { return static_cast<long>(front_.size() + back_.size()); }
  bool isEmpty() const { return front_.empty() && back_.empty(); }
  bool isLoop() const { return isLoop_; }
  // The points from first to last.
  std::vector<CGPoint> pointArray() const;
  // A move to the first point and a line to each further one; not closed.
  void drawInContext(const CGContextRef& context) const;

  // "empty Path", "1 point {x, y}" or "N points {x, y} -> {x, y}".
  std::string description() const override;
  // Every point.
  std::string longDescription() const;

 private:
  void append(CGPoint p) { back_.push_back(p); }
  void prepend(CGPoint p) { front_.push_back(p); }

  // The points put in front, the nearest to the first last, then the others in order: a path
  // grows at both ends without moving what it holds.
  std::vector<CGPoint> front_;
  std::vector<CGPoint> back_;
  bool isLoop_ = false;
};
