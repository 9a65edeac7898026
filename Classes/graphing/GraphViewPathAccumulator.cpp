#include "Classes/graphing/GraphViewPathAccumulator.h"

#include <algorithm>
#include <bit>

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

GraphViewPathAccumulator::PointKey GraphViewPathAccumulator::keyOf(CGPoint p) {
  // Points are compared as the floats they are; 0 and −0 are one point.
  const float x = static_cast<float>(p.x) + 0.0f, y = static_cast<float>(p.y) + 0.0f;
  return {static_cast<uint64_t>(std::bit_cast<uint32_t>(x)) << 32 | std::bit_cast<uint32_t>(y)};
}

void GraphViewPathAccumulator::indexEnds(long id, const GraphViewPath& path) {
  if (path.isEmpty()) return;
  ends_[keyOf(path.firstPoint())].push_back(id);
  ends_[keyOf(path.lastPoint())].push_back(id);
}

void GraphViewPathAccumulator::unindexEnds(long id, const GraphViewPath& path) {
  if (path.isEmpty()) return;
  for (CGPoint end : {path.firstPoint(), path.lastPoint()}) {
    auto it = ends_.find(keyOf(end));
    if (it == ends_.end()) continue;
    auto& ids = it->second;
    auto at = std::find(ids.begin(), ids.end(), id);
    if (at != ids.end()) ids.erase(at);
    if (ids.empty()) ends_.erase(it);
  }
}

long GraphViewPathAccumulator::earliestOpenPathAt(CGPoint p, CGPoint q, long after) const {
  long best = -1;
  for (CGPoint end : {p, q}) {
    auto it = ends_.find(keyOf(end));
    if (it == ends_.end()) continue;
    for (long id : it->second)
      if (id > after && (best < 0 || id < best)) best = id;
  }
  return best;
}

void GraphViewPathAccumulator::moveToLoops(long id) {
  auto it = open_.find(id);
  checkCondition(it->second != nullptr);
  loops_.push_back(it->second);
  open_.erase(it);
}

void GraphViewPathAccumulator::addLineSegmentFromPointToPoint(CGPoint p1, CGPoint p2) {
  const long taker = earliestOpenPathAt(p1, p2, -1);
  if (taker < 0) {
    auto path = alloc<GraphViewPath>();
    bool loop = false;
    path->tryToAddLineSegmentFromPointToPointMakingLoop(p1, p2, &loop);
    if (loop) {
      loops_.push_back(path);
    } else {
      open_[nextId_] = path;
      indexEnds(nextId_, *path);
    }
    ++nextId_;
    return;
  }
  const Ref<GraphViewPath> path = open_.at(taker);
  unindexEnds(taker, *path);
  bool loop = false;
  path->tryToAddLineSegmentFromPointToPointMakingLoop(p1, p2, &loop);
  if (loop) return moveToLoops(taker);
  const long other = earliestOpenPathAt(path->firstPoint(), path->lastPoint(), taker);
  if (other >= 0) {
    const Ref<GraphViewPath> merged = open_.at(other);
    bool closed = false;
    if (path->tryToMergePathMakingLoop(merged, &closed)) {
      unindexEnds(other, *merged);
      open_.erase(other);
      if (closed) return moveToLoops(taker);
    }
  }
  indexEnds(taker, *path);
}

void GraphViewPathAccumulator::addBoundaryOfPixelBlock(int i, int j, int blockIndex) {
  const int s = blockIndex < 8 ? blockIndex : 15 - blockIndex;
  const double x = i, y = j;
  switch (s) {
    case 1: addLineSegmentFromPointToPoint({x - 0.5, y}, {x, y - 0.5}); break;
    case 2: addLineSegmentFromPointToPoint({x - 1, y - 0.5}, {x - 0.5, y}); break;
    case 3: addLineSegmentFromPointToPoint({x - 1, y - 0.5}, {x, y - 0.5}); break;
    case 4: addLineSegmentFromPointToPoint({x - 0.5, y - 1}, {x, y - 0.5}); break;
    case 5: addLineSegmentFromPointToPoint({x - 0.5, y}, {x - 0.5, y - 1}); break;
    case 7: addLineSegmentFromPointToPoint({x - 1, y - 0.5}, {x - 0.5, y - 1}); break;
    default: break;  // 0, and 6: two true pixels touching only at a corner
  }
}

void GraphViewPathAccumulator::drawInContext(const CGContextRef& context) const {
  for (const auto& [id, path] : open_) path->drawInContext(context);
  for (const auto& loop : loops_) loop->drawInContext(context);
}

std::vector<Ref<GraphViewPath>> GraphViewPathAccumulator::pathArray() const {
  std::vector<Ref<GraphViewPath>> paths;
  for (const auto& [id, path] : open_) paths.push_back(path);
  return paths;
}

std::vector<Ref<GraphViewPath>> GraphViewPathAccumulator::pathAndLoopArray() const {
  auto all = pathArray();
  all.insert(all.end(), loops_.begin(), loops_.end());
  return all;
}

std::string GraphViewPathAccumulator::description() const {
  auto describe = [](const std::vector<Ref<GraphViewPath>>& paths) {
    auto array = NSMutableArray::array();
    for (const auto& p : paths) array->addObject(p);
    return array->description();
  };
  return describe(pathArray()) + " " + describe(loops_);
}
