#pragma once
// Sets of indexes, kept as sorted, disjoint, non-adjacent ranges. NSIndexSet cannot change;
// NSMutableIndexSet can. Members run from 0 to NSNotFound - 1; NSNotFound itself is never a member
// and is the answer of every query that finds nothing.

#include <functional>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class NSIndexSet : public NSObject {
  NS_CLASS(NSIndexSet, NSObject)
 public:
  static Ref<NSIndexSet> indexSet() { return alloc<NSIndexSet>(); }
  static Ref<NSIndexSet> indexSetWithIndex(NSUInteger index);
  static Ref<NSIndexSet> indexSetWithIndexesInRange(NSRange range);
  static Ref<NSIndexSet> indexSetWithIndexSet(const Ref<NSIndexSet>& indexes);

  NSUInteger count() const;
  // NSNotFound when empty.
  NSUInteger firstIndex() const;
  NSUInteger lastIndex() const;
  bool containsIndex(NSUInteger index) const;
  bool containsIndexesInRange(NSRange range) const;
  bool containsIndexes(const Ref<NSIndexSet>& indexes) const;
  bool intersectsIndexesInRange(NSRange range) const;
  // The nearest member beyond the index in either direction; NSNotFound when there is none.
  NSUInteger indexGreaterThanIndex(NSUInteger index) const;
  NSUInteger indexGreaterThanOrEqualToIndex(NSUInteger index) const;
  NSUInteger indexLessThanIndex(NSUInteger index) const;
  NSUInteger indexLessThanOrEqualToIndex(NSUInteger index) const;
  NSUInteger countOfIndexesInRange(NSRange range) const;

  const std::vector<NSRange>& ranges() const { return ranges_; }
  // Every member, in increasing order.
  std::vector<NSUInteger> indexes() const;
  // Calls the block for each member in increasing order until it sets its stop flag.
  void enumerateIndexesUsingBlock(const std::function<void(NSUInteger index, bool* stop)>& block) const;
  bool isEqualToIndexSet(const Ref<NSIndexSet>& other) const { return other && ranges_ == other->ranges_; }

  // "<NSIndexSet: 0x...>[number of indexes: 4 (in 2 ranges), indexes: (1 3-5)]"
  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return count(); }
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  void add(NSRange range);
  void remove(NSRange range);
  std::vector<NSRange> ranges_;
};

class NSMutableIndexSet : public NSIndexSet {
  NS_CLASS(NSMutableIndexSet, NSIndexSet)
 public:
  static Ref<NSMutableIndexSet> indexSet() { return alloc<NSMutableIndexSet>(); }
  static Ref<NSMutableIndexSet> indexSetWithIndex(NSUInteger index);
  static Ref<NSMutableIndexSet> indexSetWithIndexesInRange(NSRange range);
  static Ref<NSMutableIndexSet> indexSetWithIndexSet(const Ref<NSIndexSet>& indexes);

  void addIndex(NSUInteger index) { add(NSMakeRange(index, 1)); }
  void addIndexesInRange(NSRange range) { add(range); }
  void addIndexes(const Ref<NSIndexSet>& indexes);
  void removeIndex(NSUInteger index) { remove(NSMakeRange(index, 1)); }
  void removeIndexesInRange(NSRange range) { remove(range); }
  void removeIndexes(const Ref<NSIndexSet>& indexes);
  void removeAllIndexes() { ranges_.clear(); }
  // Moves every member at or after the index by delta; a negative delta first removes the members it
  // moves over, and members moved below 0 are dropped.
  void shiftIndexesStartingAtIndexBy(NSUInteger index, NSInteger delta);
};
