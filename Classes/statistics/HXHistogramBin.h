#pragma once
// One bin of a histogram: its two boundaries, which of them belong to it, and how many values it
// counted.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSObject.h"

class HXHistogramBin : public NSObject {
  NS_CLASS(HXHistogramBin, NSObject)
 public:
  // The count of a bin that has not been tallied yet.
  static constexpr int32_t kNotTallied = 2147483646;

  double bottom() const { return bottom_; }
  void setBottom(double bottom) { bottom_ = bottom; }
  double top() const { return top_; }
  void setTop(double top) { top_ = top; }
  bool includesBottom() const { return includesBottom_; }
  void setIncludesBottom(bool included) { includesBottom_ = included; }
  bool includesTop() const { return includesTop_; }
  void setIncludesTop(bool included) { includesTop_ = included; }
  int32_t nData() const { return nData_; }
  void setNData(int32_t count) { nData_ = count; }

  // Between the boundaries, or on one that belongs to the bin.
  bool containsDouble(double value) const;
  // "[2, 4) 1" with the bin's debugging name in front.
  std::string description() const override;

 private:
  double bottom_ = 0;
  double top_ = 0;
  bool includesBottom_ = false;
  bool includesTop_ = false;
  int32_t nData_ = kNotTallied;
};
