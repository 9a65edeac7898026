/*
 * Turns loose boundary segments into open paths and finished loops. A new segment looks up its two
 * end points in a hash table, joins the lowest-numbered open path found there or starts a new one,
 * and a path that has grown may then absorb one later path. The table mirrors the end points of
 * the paths in open_, so a path's ends are taken out before it changes and put back only if it
 * stays open. A path that closes moves to loops_ and leaves both the map and the table.
 */
#include "Classes/graphing/GraphViewPathAccumulator.h"

#include <algorithm>
#include <bit>

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

uint64_t GraphViewPathAccumulator::keyOf(CGPoint p) {
  // Points are compared as the floats they are; 0 and −0 are one point.
  const float x = static_cast<float>(p.x) + 0.0f, y = static_cast<float>(p.y) + 0.0f;
  // The bits of x fill the upper half and those of y the lower: (1, 0) gives 0x3f80000000000000.
  return static_cast<uint64_t>(std::bit_cast<uint32_t>(x)) << 32 | std::bit_cast<uint32_t>(y);
}

namespace {
size_t slotOf(uint64_t key, size_t mask) {
  // Coordinates on half pixels have mostly zero low bits as floats, and the mask keeps only low
  // bits, so the high ones are mixed down first. The mask works only for a power-of-two table
  // size.
  key ^= key >> 31, key *= 0x9e3779b97f4a7c15ULL, key ^= key >> 29;
  return static_cast<size_t>(key) & mask;
}
}  // namespace

size_t GraphViewPathAccumulator::slotAt(uint64_t key) {
  // Keeps at least half the slots free, so every probe ends: 64 slots hold 32 keys, and the next
  // call doubles the table. That moves the slots, so an index or reference obtained before a call
  // to slotAt may be stale after it.
  if (2 * (usedSlots_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, 2 * old.size()), Slot{});
    usedSlots_ = 0;
    for (const Slot& slot : old)
      if (slot.used() && !slot.empty()) {
        // This inner call counts the slot again but cannot grow the table, which is now at most a
        // quarter full.
        Slot& moved = slots_[slotAt(slot.key)];
        moved.ids[0] = slot.ids[0], moved.ids[1] = slot.ids[1];
      }
  }
  const size_t mask = slots_.size() - 1;
  for (size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.used() && slot.key == key) return i;
    if (!slot.used()) {
      slot.key = key, slot.ids[0] = kNone;
      ++usedSlots_;
      return i;
    }
  }
}

const GraphViewPathAccumulator::Slot* GraphViewPathAccumulator::findSlot(uint64_t key) const {
  // Without slots the mask would wrap around to all ones and the probe would read outside the
  // vector.
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used()) return nullptr;
    if (slot.key == key) return &slot;
  }
}

void GraphViewPathAccumulator::eraseSlot(size_t i) {
  // Linear probing without tombstones: the entries after the hole that may not lie before their
  // home slot move back into it.
  const size_t mask = slots_.size() - 1;
  for (size_t j = i;;) {
    slots_[i] = Slot{};
    for (;;) {
      j = (j + 1) & mask;
      if (!slots_[j].used()) {
        --usedSlots_;
        return;
      }
      const size_t home = slotOf(slots_[j].key, mask);
      // An entry stays when its home lies after the hole and no later than itself, counted around
      // the table. With the hole at 5 and an entry at 7, home 6 stays, while home 4 moves into 5.
      const bool staysPut = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (!staysPut) break;
    }
    slots_[i] = slots_[j];
    i = j;
  }
}

void GraphViewPathAccumulator::addEnd(uint64_t key, long id) {
  Slot& slot = slots_[slotAt(key)];
  for (int32_t& held : slot.ids)
    if (held < 0) {
      held = static_cast<int32_t>(id);
      return;
    }
  moreEnds_[key].push_back(id);
}

void GraphViewPathAccumulator::removeEnd(uint64_t key, long id) {
  const size_t at = slotAt(key);
  Slot& slot = slots_[at];
  bool removed = false;
  // One occurrence goes per call, since a path whose two ends share a key is listed there twice.
  for (int32_t& held : slot.ids)
    if (!removed && held == id) held = kNone, removed = true;
  if (auto more = moreEnds_.find(key); more != moreEnds_.end()) {
    if (!removed) {
      auto found = std::find(more->second.begin(), more->second.end(), id);
      if (found != more->second.end()) more->second.erase(found);
    }
    if (!more->second.empty()) return;
    moreEnds_.erase(more);
  }
  if (slot.empty()) eraseSlot(at);
}

void GraphViewPathAccumulator::indexEnds(long id, const GraphViewPath& path) {
  if (path.isEmpty()) return;
  addEnd(keyOf(path.firstPoint()), id);
  addEnd(keyOf(path.lastPoint()), id);
}

// Must run before the path grows: the keys come from its present end points.
void GraphViewPathAccumulator::unindexEnds(long id, const GraphViewPath& path) {
  if (path.isEmpty()) return;
  removeEnd(keyOf(path.firstPoint()), id);
  removeEnd(keyOf(path.lastPoint()), id);
}

// Ids rise in the order paths are made, so the smallest matching id is the earliest path.
long GraphViewPathAccumulator::earliestOpenPathAt(CGPoint p, CGPoint q, long after) const {
  long best = -1;
  auto consider = [&](long id) {
    if (id > after && (best < 0 || id < best)) best = id;
  };
  for (CGPoint end : {p, q}) {
    const uint64_t key = keyOf(end);
    const Slot* slot = findSlot(key);
    if (!slot) continue;
    for (int32_t id : slot->ids)
      if (id >= 0) consider(id);
    if (!moreEnds_.empty())
      if (auto more = moreEnds_.find(key); more != moreEnds_.end())
        for (long id : more->second) consider(id);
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
  // Segments a–b and c–d make paths 0 and 1. Adding b–c extends path 0 to a–b–c, this search finds
  // path 1 at c, and the merge leaves path 0 running from a to d.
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
  // Swapping true and false pixels leaves the boundary where it is, so 14 is handled as 1 and 9 as
  // 6.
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
