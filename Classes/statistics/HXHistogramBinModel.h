#pragma once
// The abstract way of dividing values into histogram bins; HXHistogramBinModelFixedWidth is the one
// the histogram uses.

#include <cstdint>

#include "Platform/Foundation/NSObject.h"

class HXHistogramBinTally;

class HXHistogramBinModel : public NSObject {
  NS_CLASS(HXHistogramBinModel, NSObject)
 public:
  // The index of no bin.
  static constexpr int32_t kNoBin = 2147483646;

  // Reported as an error here: subclasses answer.
  virtual int32_t binIndexWithDatum(double value) const;
  // A new tally of the model's empty bins; nil (reported) here.
  virtual Ref<HXHistogramBinTally> newBinTally() const;
};
