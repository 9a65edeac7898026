#pragma once
// The bins of one histogram, left to right, and the counting of a sorted list of values into them.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/statistics/HXHistogramBin.h"

class HXSortedNumberList;

class HXHistogramBinTally : public NSObject {
  NS_CLASS(HXHistogramBinTally, NSObject)
 public:
  Ref<HXHistogramBinTally> init();

  const std::vector<Ref<HXHistogramBin>>& binArray() const { return bins_; }
  void setBinArray(std::vector<Ref<HXHistogramBin>> bins) { bins_ = std::move(bins); }
  void addBin(const Ref<HXHistogramBin>& bin) { bins_.push_back(bin); }

  // Counts every value: one below the first bin counts in the first, one above the last in the
  // last, so that edges made in single precision or by repeated addition lose no value. Always YES.
  bool tallyWithNumberList(const Ref<HXSortedNumberList>& list);

  // The first bin's bottom and the last bin's top; minus infinity without bins.
  double minInput() const;
  double maxInput() const;
  // The largest count; 0 without bins.
  int32_t maxOutput() const;
  // The counts, separated by single spaces.
  std::string description() const override;

 private:
  std::vector<Ref<HXHistogramBin>> bins_;
};
