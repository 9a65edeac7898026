#pragma once
// Joins the boundary segments of a shaded inequality into open paths and closed loops. A segment
// goes to the earliest-made open path that takes it; a path that grows is then offered, for
// merging, the earliest open path made after it whose end meets it. Open paths are found through
// an index of their end points, so the cost stays linear in the number of segments; the result is
// the one a search of the open paths in order would give.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/graphing/GraphViewPath.h"
#include "Platform/CoreGraphics/CGContext.h"

class GraphViewPathAccumulator : public NSObject {
  NS_CLASS(GraphViewPathAccumulator, NSObject)

  void addLineSegmentFromPointToPoint(CGPoint p1, CGPoint p2);
  // The boundary piece of the 2 × 2 block of pixels whose lower-right pixel is (i, j), pixel (i, j)
  // sitting at (i, j): by the block's index (1 this pixel, 2 its left, 4 its upper, 8 its
  // upper-left neighbour true), the piece between the true and the false pixels; none for a block
  // of one kind, or of two true pixels touching only at a corner.
  void addBoundaryOfPixelBlock(int i, int j, int blockIndex);
  // Every open path, then every loop, added to the context's path.
  void drawInContext(const CGContextRef& context) const;
  // In the order they were made.
  std::vector<Ref<GraphViewPath>> pathArray() const;
  const std::vector<Ref<GraphViewPath>>& loopArray() const { return loops_; }
  // The open paths followed by the loops.
  std::vector<Ref<GraphViewPath>> pathAndLoopArray() const;
  std::string description() const override;

 private:
  static uint64_t keyOf(CGPoint p);
  void indexEnds(long id, const GraphViewPath& path);
  void unindexEnds(long id, const GraphViewPath& path);
  // The earliest open path made after `after` with an end at p or q; -1 when none.
  long earliestOpenPathAt(CGPoint p, CGPoint q, long after) const;
  void moveToLoops(long id);

  long nextId_ = 0;
  std::map<long, Ref<GraphViewPath>> open_;
  std::vector<Ref<GraphViewPath>> loops_;
  // The open paths that start or end at a point, in an open-addressed table keyed by the point:
  // two ids a slot (on a pixel boundary at most two ends meet at a point), more in a side table.
  // A slot whose ends are all gone is removed, so the table holds the open ends only.
  static constexpr int32_t kNeverUsed = -2, kNone = -1;
  struct Slot {
    uint64_t key = 0;
    int32_t ids[2] = {kNeverUsed, kNone};
    bool used() const { return ids[0] != kNeverUsed; }
    bool empty() const { return ids[0] < 0 && ids[1] < 0; }
  };
  // The index of the key's slot, made when absent.
  size_t slotAt(uint64_t key);
  void eraseSlot(size_t i);
  const Slot* findSlot(uint64_t key) const;
  void addEnd(uint64_t key, long id);
  void removeEnd(uint64_t key, long id);
  std::vector<Slot> slots_;
  size_t usedSlots_ = 0;
  std::map<uint64_t, std::vector<long>> moreEnds_;
};
