#pragma once
// Bins of one width whose boundaries lie at offset + k · width, from the bin of the smallest value
// to that of the largest. The width is the user's, or the largest of the 1-2-5 sequence that still
// gives at least five bins.

#include <cstdint>
#include <string>

#include "Classes/statistics/HXHistogramBinModel.h"

class HXHistogramBinSettings;
class HXSortedNumberList;

class HXHistogramBinModelFixedWidth : public HXHistogramBinModel {
  NS_CLASS(HXHistogramBinModelFixedWidth, HXHistogramBinModel)
 public:
  static constexpr NSInteger defaultMinimumBins() { return 5; }
  // A user's width that would give more bins than this is replaced by the automatic one.
  static constexpr NSInteger kMaxBinsForFixedWidth = 10000;

  // No bins for no values; otherwise the long initialiser with the list's extremes and the
  // settings' offset, width, boundary rule and end rule.
  Ref<HXHistogramBinModelFixedWidth> initDefaultWithNumberListBinSettings(const Ref<HXSortedNumberList>& list,
                                                                          const Ref<HXHistogramBinSettings>& settings);
  // Width 1, offset 0, boundaries to the left, ends closed, no bins.
  Ref<HXHistogramBinModelFixedWidth> initEmpty();
  // The width `width`, or the automatic one when it is minus infinity. The extremes are narrowed
  // to single precision first. A minimum or maximum that is not finite gives no bins.
  Ref<HXHistogramBinModelFixedWidth>
  initWithMinimumMaximumBinOffsetBinWidthMinBinsIntegralDataRoundLeftRoundOppositeAtEnd(
      double minimum, double maximum, double offset, double width, NSInteger minBins, bool integralData, bool roundLeft,
      bool roundOppositeAtEnd);
  Ref<HXHistogramBinModelFixedWidth> initWithBinWidth(double width);

  // The bin k with offset + k · width < value ≤ offset + (k + 1) · width (a boundary value goes to
  // the right bin unless rounding left). kNoBin for a width that is not a positive finite number,
  // or a value whose index is not finite or lies beyond ±2147483640.
  static int32_t binIndexWithDatumBinWidthOffsetRoundLeft(double value, double width, double offset, bool roundLeft);
  // The number of bins from the minimum's to the maximum's, each end keeping a value on its outer
  // boundary when the end rule holds; 0 for a non-finite extreme or a value with no bin.
  static NSInteger nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(double minimum, double maximum,
                                                                                 double width, double offset,
                                                                                 bool roundLeft,
                                                                                 bool roundOppositeAtEnd);
  NSInteger nBinsWithMinimumMaximumOffset(double minimum, double maximum, double offset) const;

  int32_t binIndexWithDatum(double value) const override;
  Ref<HXHistogramBinTally> newBinTally() const override;

  double binWidth() const { return binWidth_; }
  void setBinWidth(double width) { binWidth_ = width; }
  double binOffset() const { return binOffset_; }
  void setBinOffset(double offset) { binOffset_ = offset; }
  double leftEndpointFirstBin() const { return leftEndpointFirstBin_; }
  void setLeftEndpointFirstBin(double endpoint) { leftEndpointFirstBin_ = endpoint; }
  NSInteger nBins() const { return nBins_; }
  void setNBins(NSInteger count) { nBins_ = count; }
  bool binBoundariesRoundLeft() const { return binBoundariesRoundLeft_; }
  void setBinBoundariesRoundLeft(bool roundLeft) { binBoundariesRoundLeft_ = roundLeft; }
  bool roundOppositeAtEnd() const { return roundOppositeAtEnd_; }
  void setRoundOppositeAtEnd(bool value) { roundOppositeAtEnd_ = value; }

  // "width: 0.5", with " leftEndpoint: …" when the first bin does not start at 0.
  std::string description() const override;

 private:
  // The largest 1-2-5 width that gives at least minBins bins; none when the search leaves the
  // sequence's sensible range.
  static bool automaticWidth(double minimum, double maximum, double offset, NSInteger minBins, bool roundLeft,
                             bool roundOppositeAtEnd, double& width);

  double binWidth_ = 1;
  double binOffset_ = 0;
  double leftEndpointFirstBin_ = 0;
  NSInteger nBins_ = 0;
  bool binBoundariesRoundLeft_ = true;
  bool roundOppositeAtEnd_ = true;
  // The offset the boundaries were built with, whatever binOffset records.
  double boundaryOffset_ = 0;
};
