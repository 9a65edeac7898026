/*
 * Distributes an ascending list of values over ascending bins in a single pass, and reports the
 * range and the highest count. The bins must be set before tallying, and the counts live in the
 * bin objects themselves.
 */
#include "Classes/statistics/HXHistogramBinTally.h"

#include <algorithm>
#include <limits>

#include "Classes/statistics/HXSortedNumberList.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<HXHistogramBinTally> HXHistogramBinTally::init() {
  super::init();
  bins_.reserve(16);
  return self<HXHistogramBinTally>();
}

bool HXHistogramBinTally::tallyWithNumberList(const Ref<HXSortedNumberList>& list) {
  // Clearing first lets the same bins be tallied again without adding to old counts.
  for (const auto& bin : bins_) bin->setNData(0);
  if (bins_.empty() || !list) return true;
  size_t current = 0;
  for (double value : list->sortedData()) {
    // Values and bins are both ascending, so this is one pass over each.
    while (current + 1 < bins_.size()) {
      const auto& bin = *bins_[current];
      // With bins 0 to 1 and 1 to 2, the value 1 stays in the first if that includes its top,
      // otherwise it moves on. NaN fails both comparisons and counts in the current bin.
      const bool above = value > bin.top() || (value == bin.top() && !bin.includesTop());
      if (!above) break;
      ++current;
    }
    bins_[current]->setNData(bins_[current]->nData() + 1);
  }
  return true;
}

double HXHistogramBinTally::minInput() const {
  return bins_.empty() ? -std::numeric_limits<double>::infinity() : bins_.front()->bottom();
}

double HXHistogramBinTally::maxInput() const {
  return bins_.empty() ? -std::numeric_limits<double>::infinity() : bins_.back()->top();
}

int32_t HXHistogramBinTally::maxOutput() const {
  int32_t most = 0;
  for (const auto& bin : bins_) most = std::max(most, bin->nData());
  return most;
}

std::string HXHistogramBinTally::description() const {
  std::string text;
  for (const auto& bin : bins_) {
    if (!text.empty()) text += " ";
    text += std::to_string(bin->nData());
  }
  return text;
}

NS_REGISTER_CLASS(HXHistogramBinTally);
