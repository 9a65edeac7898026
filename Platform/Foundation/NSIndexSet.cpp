/*
 * Stores a set of indexes as ranges and answers queries by walking those ranges rather than single
 * members. Changes to members pass through add() and remove(), which cut their input with
 * bounded() and keep ranges_ sorted, disjoint and non-adjacent; copies take over a list already in
 * that form. The queries and the equality test rely on this form, so code that writes ranges_
 * directly must preserve it. The mutable class builds its bulk edits and its shift from the same
 * two methods.
 */
#include "Platform/Foundation/NSIndexSet.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(NSIndexSet);
NS_REGISTER_CLASS(NSMutableIndexSet);

namespace {

constexpr NSUInteger kLimit = static_cast<NSUInteger>(NSNotFound);  // members are below it

// The range cut to the indexes a set can hold.
NSRange bounded(NSRange range) {
  // Testing the location first keeps the subtraction below from wrapping. A range of 5 starting at
  // kLimit - 2 is cut to length 2, and one starting at or past kLimit becomes empty.
  if (range.location >= kLimit) return NSMakeRange(kLimit, 0);
  return NSMakeRange(range.location, std::min(range.length, kLimit - range.location));
}

}  // namespace

Ref<NSIndexSet> NSIndexSet::indexSetWithIndex(NSUInteger index) {
  auto set = alloc<NSIndexSet>();
  set->add(NSMakeRange(index, 1));
  return set;
}

Ref<NSIndexSet> NSIndexSet::indexSetWithIndexesInRange(NSRange range) {
  auto set = alloc<NSIndexSet>();
  set->add(range);
  return set;
}

Ref<NSIndexSet> NSIndexSet::indexSetWithIndexSet(const Ref<NSIndexSet>& indexes) {
  auto set = alloc<NSIndexSet>();
  if (indexes) set->ranges_ = indexes->ranges_;
  return set;
}

// Joins the new range with its neighbours so that the list stays canonical. With [1,2) and [3,6)
// stored, adding index 2 touches both: start drops to 1, end grows to 6, and the two ranges are
// replaced by {1, 5}.
void NSIndexSet::add(NSRange range) {
  range = bounded(range);
  if (range.length == 0) return;
  NSUInteger start = range.location, end = NSMaxRange(range);
  // Merge with every range that overlaps or touches [start, end).
  auto first = std::lower_bound(ranges_.begin(), ranges_.end(), start,
                                [](const NSRange& r, NSUInteger at) { return NSMaxRange(r) < at; });
  auto last = first;
  // "<=" rather than "<" also takes in a range that begins exactly at end; leaving it separate
  // would break the non-adjacent rule.
  while (last != ranges_.end() && last->location <= end) {
    start = std::min(start, last->location);
    end = std::max(end, NSMaxRange(*last));
    ++last;
  }
  // erase returns the position where the merged range belongs, which keeps the list sorted without
  // another search.
  first = ranges_.erase(first, last);
  ranges_.insert(first, NSMakeRange(start, end - start));
}

void NSIndexSet::remove(NSRange range) {
  range = bounded(range);
  if (range.length == 0) return;
  const NSUInteger start = range.location, end = NSMaxRange(range);
  std::vector<NSRange> kept;
  // Only a removal strictly inside one range splits it, so the list can grow by one entry at most.
  kept.reserve(ranges_.size() + 1);
  for (const NSRange& r : ranges_) {
    if (NSMaxRange(r) <= start || r.location >= end) {
      kept.push_back(r);
      continue;
    }
    // A range that is partly covered keeps what sticks out on either side: removing [5,7) from
    // [3,10) leaves {3, 2} and {7, 3}. A fully covered range leaves nothing.
    if (r.location < start) kept.push_back(NSMakeRange(r.location, start - r.location));
    if (NSMaxRange(r) > end) kept.push_back(NSMakeRange(end, NSMaxRange(r) - end));
  }
  ranges_.swap(kept);
}

NSUInteger NSIndexSet::count() const {
  NSUInteger n = 0;
  for (const NSRange& r : ranges_) n += r.length;
  return n;
}

NSUInteger NSIndexSet::firstIndex() const { return ranges_.empty() ? kLimit : ranges_.front().location; }
NSUInteger NSIndexSet::lastIndex() const { return ranges_.empty() ? kLimit : NSMaxRange(ranges_.back()) - 1; }

bool NSIndexSet::containsIndex(NSUInteger index) const { return containsIndexesInRange(NSMakeRange(index, 1)); }

// Since stored ranges never touch, a run of consecutive indexes is in the set only if a single
// range holds all of it. An empty range gives false. A range running past kLimit is refused rather
// than cut, because the part beyond can't be a member.
bool NSIndexSet::containsIndexesInRange(NSRange range) const {
  if (range.length == 0 || range.location >= kLimit || range.length > kLimit - range.location) return false;
  for (const NSRange& r : ranges_)
    if (r.location <= range.location && NSMaxRange(range) <= NSMaxRange(r)) return true;
  return false;
}

// An empty set is contained in every set, while nil gives false.
bool NSIndexSet::containsIndexes(const Ref<NSIndexSet>& indexes) const {
  if (!indexes) return false;
  for (const NSRange& r : indexes->ranges_)
    if (!containsIndexesInRange(r)) return false;
  return true;
}

bool NSIndexSet::intersectsIndexesInRange(NSRange range) const { return countOfIndexesInRange(range) > 0; }

NSUInteger NSIndexSet::countOfIndexesInRange(NSRange range) const {
  range = bounded(range);
  NSUInteger n = 0;
  for (const NSRange& r : ranges_) {
    const NSUInteger from = std::max(r.location, range.location), to = std::min(NSMaxRange(r), NSMaxRange(range));
    // The comparison comes first because the values are unsigned: for ranges that don't overlap,
    // to - from would wrap to a huge count.
    if (from < to) n += to - from;
  }
  return n;
}

// The first range ending after the index decides. With members 1, 3, 4 and 5, asking for 2 gives
// 3, asking for 4 gives 4, and asking for 6 gives kLimit.
NSUInteger NSIndexSet::indexGreaterThanOrEqualToIndex(NSUInteger index) const {
  for (const NSRange& r : ranges_) {
    if (index < r.location) return r.location;
    if (index < NSMaxRange(r)) return index;
  }
  return kLimit;
}

NSUInteger NSIndexSet::indexGreaterThanIndex(NSUInteger index) const {
  // The guard keeps index + 1 from wrapping to 0, which would return the first member.
  return index >= kLimit ? kLimit : indexGreaterThanOrEqualToIndex(index + 1);
}

// Walks from the last range down, so NSNotFound as the index gives the last member. With members
// 1, 3, 4 and 5, asking for 2 skips [3,6) and gives 1.
NSUInteger NSIndexSet::indexLessThanOrEqualToIndex(NSUInteger index) const {
  for (auto r = ranges_.rbegin(); r != ranges_.rend(); ++r) {
    if (index >= NSMaxRange(*r)) return NSMaxRange(*r) - 1;
    if (index >= r->location) return index;
  }
  return kLimit;
}

NSUInteger NSIndexSet::indexLessThanIndex(NSUInteger index) const {
  // Nothing lies below 0, and index - 1 would wrap to the largest value and find the last member.
  return index == 0 ? kLimit : indexLessThanOrEqualToIndex(index - 1);
}

std::vector<NSUInteger> NSIndexSet::indexes() const {
  std::vector<NSUInteger> all;
  for (const NSRange& r : ranges_)
    for (NSUInteger i = r.location; i < NSMaxRange(r); ++i) all.push_back(i);
  return all;
}

void NSIndexSet::enumerateIndexesUsingBlock(const std::function<void(NSUInteger, bool*)>& block) const {
  const std::vector<NSRange> ranges = ranges_;  // the block may change a mutable set
  bool stop = false;
  // Once stop is set, the remaining ranges are still visited but their inner loops don't run.
  for (const NSRange& r : ranges)
    for (NSUInteger i = r.location; i < NSMaxRange(r) && !stop; ++i) block(i, &stop);
}

std::string NSIndexSet::description() const {
  char head[160];
  std::snprintf(head, sizeof head, "<%s: %p>[number of indexes: %lu (in %lu ranges), indexes: (", className().c_str(),
                static_cast<const void*>(this), count(), static_cast<unsigned long>(ranges_.size()));
  std::string text = head;
  for (std::size_t i = 0; i < ranges_.size(); ++i) {
    if (i) text += ' ';
    text += std::to_string(ranges_[i].location);
    if (ranges_[i].length > 1) text += "-" + std::to_string(NSMaxRange(ranges_[i]) - 1);
  }
  return text + ")]";
}

bool NSIndexSet::isEqual(const NSObject* other) const {
  const auto* set = dynamic_cast<const NSIndexSet*>(other);
  // The canonical form gives equal sets equal range lists. Mutability plays no part: a mutable and
  // an immutable set with the same members are equal.
  return set && set->ranges_ == ranges_;
}

Ref<NSObject> NSIndexSet::copy() const {
  // An immutable set can share itself as its copy; a mutable one needs a separate set that later
  // edits can't reach.
  if (!isKindOfClass<NSMutableIndexSet>()) return std::const_pointer_cast<NSObject>(shared_from_this());
  auto set = alloc<NSIndexSet>();
  set->ranges_ = ranges_;
  return set;
}

Ref<NSObject> NSIndexSet::mutableCopy() const {
  auto set = alloc<NSMutableIndexSet>();
  set->ranges_ = ranges_;
  return set;
}

Ref<NSMutableIndexSet> NSMutableIndexSet::indexSetWithIndex(NSUInteger index) {
  auto set = alloc<NSMutableIndexSet>();
  set->addIndex(index);
  return set;
}

Ref<NSMutableIndexSet> NSMutableIndexSet::indexSetWithIndexesInRange(NSRange range) {
  auto set = alloc<NSMutableIndexSet>();
  set->addIndexesInRange(range);
  return set;
}

Ref<NSMutableIndexSet> NSMutableIndexSet::indexSetWithIndexSet(const Ref<NSIndexSet>& indexes) {
  auto set = alloc<NSMutableIndexSet>();
  set->addIndexes(indexes);
  return set;
}

void NSMutableIndexSet::addIndexes(const Ref<NSIndexSet>& indexes) {
  if (!indexes) return;
  // ranges() returns a reference, and add() erases and inserts in that vector, so looping over it
  // directly would invalidate the iterators when a set is added to itself.
  const std::vector<NSRange> added = indexes->ranges();  // may be this set
  for (const NSRange& r : added) add(r);
}

void NSMutableIndexSet::removeIndexes(const Ref<NSIndexSet>& indexes) {
  if (!indexes) return;
  const std::vector<NSRange> removed = indexes->ranges();
  for (const NSRange& r : removed) remove(r);
}

// Lifts out the members from index on, clears their old places, then adds them back moved. With
// members 1, 3, 4 and 5, shifting from 3 by -2 lifts {3, 3}, clears 1 and 2, and adds {1, 3},
// leaving 1, 2 and 3.
void NSMutableIndexSet::shiftIndexesStartingAtIndexBy(NSUInteger index, NSInteger delta) {
  if (delta == 0 || index >= kLimit) return;
  std::vector<NSRange> moved;
  for (const NSRange& r : ranges_) {
    if (NSMaxRange(r) <= index) continue;
    // A range that straddles index is split: shifting [3,6) from 4 by 2 leaves 3 in place and
    // moves {4, 2} to {6, 2}.
    const NSUInteger from = std::max(r.location, index);
    moved.push_back(NSMakeRange(from, NSMaxRange(r) - from));
  }
  // This has to come after the pieces are collected and before they are added back, or it would
  // erase them.
  remove(NSMakeRange(index, kLimit - index));
  if (delta < 0) {
    const NSUInteger down = static_cast<NSUInteger>(-delta);
    // The members moved over are gone: [index - down, index) is cleared first.
    remove(NSMakeRange(index > down ? index - down : 0, std::min(index, down)));
  }
  for (const NSRange& r : moved) {
    if (delta > 0) {
      add(NSMakeRange(r.location + static_cast<NSUInteger>(delta), r.length));  // add() bounds it
    } else {
      const NSUInteger down = static_cast<NSUInteger>(-delta);
      if (NSMaxRange(r) <= down) continue;
      const NSUInteger start = r.location > down ? r.location - down : 0;
      // The part that would fall below 0 is cut off: [1,5) moved down by 3 starts at 0 with length
      // 5 - 3 - 0 = 2.
      add(NSMakeRange(start, NSMaxRange(r) - down - start));
    }
  }
}
