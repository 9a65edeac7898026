#pragma once
// The numbers of one column, sorted once, and the one-variable statistics answered from them.
// Minus infinity is the value of every statistic the list has too few values for.

#include <vector>

#include "Platform/Foundation/NSObject.h"

class HXStatDatasetDataColumn;
class NSArray;

class HXSortedNumberList : public NSObject {
  NS_CLASS(HXSortedNumberList, NSObject)
 public:
  // The values of the column's cells below its header, ascending (NaN last); a column without
  // cells gives an empty list.
  Ref<HXSortedNumberList> initWithDataColumn(const Ref<HXStatDatasetDataColumn>& column);
  // The caller guarantees ascending order.
  Ref<HXSortedNumberList> initWithSortedData(const Ref<NSArray>& numbers);
  Ref<HXSortedNumberList> initWithSortedValues(std::vector<double> values);

  const std::vector<double>& sortedData() const { return values_; }
  NSInteger count() const { return static_cast<NSInteger>(values_.size()); }

  double minimum() const;
  double maximum() const;
  double median() const;
  // Each value of the longest runs of equal values, once, ascending; every value when all differ.
  std::vector<double> modeArray() const;
  // Added in ascending order; 0 for no values.
  double sum() const;
  double mean() const;
  // The sample variance: defined from two values.
  double variance() const;
  double standardDeviation() const;
  // The medians of the lower and upper halves (the middle value left out when the count is odd);
  // defined from two values.
  double lowerQuartile() const;
  double upperQuartile() const;
  // Every value equals its own 32-bit integer conversion; true for no values.
  bool allDataAreIntegers() const;

 private:
  std::vector<double> values_;
};
