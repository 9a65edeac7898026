#pragma once
// The three-way answer of every comparison (numbers, strings, dates, sort comparators).

enum NSComparisonResult : long {
  NSOrderedAscending = -1,
  NSOrderedSame = 0,
  NSOrderedDescending = 1,
};

template <class T>
NSComparisonResult NSCompareValues(const T& a, const T& b) {
  if (a < b) return NSOrderedAscending;
  if (b < a) return NSOrderedDescending;
  return NSOrderedSame;
}
