/*
 * Divides a data range into bins of equal width: it settles the width, places the first boundary,
 * counts the bins and builds an empty tally from them. Boundaries lie at k · width + offset, and
 * one static function maps a value to its k for the width search, the bin count and single lookups
 * alike. The long initializer starts from initEmpty, so each early return leaves a model with zero
 * bins. Its later steps depend on order: the first boundary and the count use the width and
 * rounding flags stored just before.
 */
#include "Classes/statistics/HXHistogramBinModelFixedWidth.h"

#include <cmath>
#include <limits>

#include "Classes/expression/MyMath.h"
#include "Classes/graphing/QVAxisTicks.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXHistogramBinTally.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// Indexes are 32-bit; a ceiling beyond this leaves no room for the adjusting steps.
constexpr double kIndexLimit = 2147483640;
// Near a boundary the division may be off by one; more steps mean k · w + o no longer moves.
constexpr int kMaxAdjustingSteps = 4;
// The 1-2-5 widths searched for the automatic width: 10^±333, far beyond any double range.
constexpr int64_t kMaxSequenceIndex = 1000;

// Rounds to single precision, so 0.1 becomes about 0.1000000015.
double narrowedToFloat(double value) { return static_cast<double>(static_cast<float>(value)); }
}  // namespace

Ref<HXHistogramBinModelFixedWidth> HXHistogramBinModelFixedWidth::initDefaultWithNumberListBinSettings(
    const Ref<HXSortedNumberList>& list, const Ref<HXHistogramBinSettings>& settings) {
  if (!list || list->count() == 0 || !settings) return initEmpty();
  return initWithMinimumMaximumBinOffsetBinWidthMinBinsIntegralDataRoundLeftRoundOppositeAtEnd(
      list->minimum(), list->maximum(), settings->offsetForFixedWidth(), settings->binWidthUnknownIfUserSettingUnused(),
      defaultMinimumBins(), list->allDataAreIntegers(), settings->roundDown(), settings->roundOppositeAtEnd());
}

Ref<HXHistogramBinModelFixedWidth> HXHistogramBinModelFixedWidth::initEmpty() {
  super::init();
  binOffset_ = boundaryOffset_ = 0;
  binWidth_ = 1;
  binBoundariesRoundLeft_ = true;
  roundOppositeAtEnd_ = true;
  leftEndpointFirstBin_ = 0;
  nBins_ = 0;
  return self<HXHistogramBinModelFixedWidth>();
}

Ref<HXHistogramBinModelFixedWidth> HXHistogramBinModelFixedWidth::initWithBinWidth(double width) {
  super::init();
  binWidth_ = width;
  return self<HXHistogramBinModelFixedWidth>();
}

Ref<HXHistogramBinModelFixedWidth>
HXHistogramBinModelFixedWidth::initWithMinimumMaximumBinOffsetBinWidthMinBinsIntegralDataRoundLeftRoundOppositeAtEnd(
    double minimum, double maximum, double offset, double width, NSInteger minBins, bool integralData, bool roundLeft,
    bool roundOppositeAtEnd) {
  initEmpty();
  const double lo = narrowedToFloat(minimum);
  const double hi = narrowedToFloat(maximum);
  // A cell that does not evaluate (NaN sorts last) or a value beyond single precision leaves
  // nothing to divide: every width would give no bins.
  if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(offset)) return self<HXHistogramBinModelFixedWidth>();

  // Minus infinity is the mark for "no width given by the user".
  bool fixed = width != -std::numeric_limits<double>::infinity();
  if (fixed) {
    // A width too fine for the range (a billion bins, or indexes past 32 bits) is not drawable.
    const NSInteger count = nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(
        lo, hi, width, offset, roundLeft, roundOppositeAtEnd);
    // A zero, negative or NaN width also counts 0 bins and so falls back to the automatic width.
    if (count == 0 || count > kMaxBinsForFixedWidth) fixed = false;
  }
  // Stays 1 when all values are equal and no user width applies, as there is no range to divide.
  double w = 1;
  if (fixed) {
    w = width;
    binOffset_ = offset;
  } else if (lo != hi) {
    if (!automaticWidth(lo, hi, offset, minBins, roundLeft, roundOppositeAtEnd, w))
      return self<HXHistogramBinModelFixedWidth>();
    // Applies to the automatic width only; a user's width below 1 is kept for integer data.
    if (integralData && w < 1) w = 1;
  }
  binWidth_ = w;
  boundaryOffset_ = offset;
  // Integer data in unit bins: each bin holds one integer, and a boundary value goes right.
  const bool unitIntegerBins = integralData && w == 1;
  binBoundariesRoundLeft_ = unitIntegerBins ? false : roundLeft;
  roundOppositeAtEnd_ = unitIntegerBins ? false : roundOppositeAtEnd;

  // The last boundary at or below the minimum: lo = 7, offset 1 and width 5 leave a remainder of
  // 1, so the first bin starts at 6.
  double left = lo - positiveModulo(lo - offset, w);
  // A minimum on a boundary belongs to the bin that ends there, so the bins must start one width
  // earlier: lo = 6 in the same example starts at 1.
  if (left == lo && binBoundariesRoundLeft_ && !roundOppositeAtEnd_) left -= w;
  leftEndpointFirstBin_ = left;
  nBins_ = nBinsWithMinimumMaximumOffset(lo, hi, offset);
  return self<HXHistogramBinModelFixedWidth>();
}

// Finds the widest width of the sequence that still gives minBins bins. The first loop narrows
// until there are enough, the second widens until there are too few, and the step before that is
// the answer. For 0 to 10 with offset 0, opposite rounding at the end and minBins 5, widths 1, 2
// and 5 give 10, 5 and 2 bins, so 2 is taken. The width is written only on success.
bool HXHistogramBinModelFixedWidth::automaticWidth(double minimum, double maximum, double offset, NSInteger minBins,
                                                   bool roundLeft, bool roundOppositeAtEnd, double& width) {
  // A width whose bins cannot be counted counts as giving enough of them: narrower ones cannot
  // be counted either.
  auto enough = [&](int64_t index) {
    const double w = niceNumberWithIndex(index);
    const int32_t first =
        binIndexWithDatumBinWidthOffsetRoundLeft(minimum, w, offset, roundLeft && !roundOppositeAtEnd);
    const int32_t last = binIndexWithDatumBinWidthOffsetRoundLeft(maximum, w, offset, roundLeft || roundOppositeAtEnd);
    if (first == kNoBin || last == kNoBin) return true;
    return static_cast<int64_t>(last) - first + 1 >= minBins;
  };
  int64_t index = 0;
  while (!enough(index)) {
    if (--index < -kMaxSequenceIndex) return false;
  }
  while (enough(index)) {
    if (++index > kMaxSequenceIndex) return false;
  }
  width = niceNumberWithIndex(index - 1);
  return true;
}

int32_t HXHistogramBinModelFixedWidth::binIndexWithDatumBinWidthOffsetRoundLeft(double value, double width,
                                                                                double offset, bool roundLeft) {
  if (width == 0) checkCondition(false);
  // Written as a negation so that a NaN width is refused too.
  if (!(width > 0) || !std::isfinite(width)) return kNoBin;
  const double ratio = std::ceil((value - offset) / width);
  // Checked before the cast, because converting a double outside the integer's range is undefined.
  if (!std::isfinite(ratio) || ratio < -kIndexLimit || ratio > kIndexLimit) return kNoBin;
  // The division alone may be one off; exact comparisons decide the largest j with
  // j · w + o ≤ value.
  int64_t k = static_cast<int64_t>(ratio);
  int steps = 0;
  while (k * width + offset < value) {
    if (++steps > kMaxAdjustingSteps) return kNoBin;
    ++k;
  }
  steps = 0;
  // The ceiling usually lies one too high and is stepped down here: value 7 with width 5 and
  // offset 0 starts at k = 2, and 10 > 7 brings it to 1.
  while (k * width + offset > value) {
    if (++steps > kMaxAdjustingSteps) return kNoBin;
    --k;
  }
  const double boundary = k * width + offset;
  if (boundary < value) return static_cast<int32_t>(k);
  // A value on a boundary joins the bin to its left or right: 10 with width 5 gives 1 when
  // rounding left, otherwise 2.
  if (boundary == value) return static_cast<int32_t>(roundLeft ? k - 1 : k);
  return kNoBin;
}

NSInteger HXHistogramBinModelFixedWidth::nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(
    double minimum, double maximum, double width, double offset, bool roundLeft, bool roundOppositeAtEnd) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum)) return 0;
  const int32_t last =
      binIndexWithDatumBinWidthOffsetRoundLeft(maximum, width, offset, roundLeft || roundOppositeAtEnd);
  // Opposite rounding pulls both extremes inward. For 0 to 10 with width 5 the indexes are 0 and
  // 1, two bins; without it one extreme falls into an extra outer bin and there are three.
  const int32_t first =
      binIndexWithDatumBinWidthOffsetRoundLeft(minimum, width, offset, roundLeft && !roundOppositeAtEnd);
  if (first == kNoBin || last == kNoBin) return 0;
  return std::max<NSInteger>(0, static_cast<NSInteger>(last) - first + 1);
}

NSInteger HXHistogramBinModelFixedWidth::nBinsWithMinimumMaximumOffset(double minimum, double maximum,
                                                                       double offset) const {
  return nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(minimum, maximum, binWidth_, offset,
                                                                       binBoundariesRoundLeft_, roundOppositeAtEnd_);
}

// The index counts from the offset, not from the first bin: for data starting at 20 with width 5
// and offset 0, the value 22 gets 4. The exception at the end bin is not applied here.
int32_t HXHistogramBinModelFixedWidth::binIndexWithDatum(double value) const {
  return binIndexWithDatumBinWidthOffsetRoundLeft(value, binWidth_, boundaryOffset_, binBoundariesRoundLeft_);
}

Ref<HXHistogramBinTally> HXHistogramBinModelFixedWidth::newBinTally() const {
  auto tally = alloc<HXHistogramBinTally>()->init();
  std::vector<Ref<HXHistogramBin>> bins;
  bins.reserve(static_cast<size_t>(nBins_));
  // Each boundary belongs to exactly one bin.
  double boundary = leftEndpointFirstBin_;
  for (NSInteger k = 0; k < nBins_; ++k) {
    auto bin = alloc<HXHistogramBin>();
    bin->setBottom(boundary);
    // The same double serves as this bin's top and the next one's bottom, so rounding in the sum
    // cannot open a gap or an overlap.
    boundary += binWidth_;
    bin->setTop(boundary);
    bin->setIncludesBottom(!binBoundariesRoundLeft_);
    bin->setIncludesTop(binBoundariesRoundLeft_);
    bins.push_back(bin);
  }
  // The outermost boundary would otherwise be left out. For 0 to 10 with width 5, rounding left
  // gives [0, 5] and (5, 10]; rounding right gives [0, 5) and [5, 10].
  if (roundOppositeAtEnd_ && !bins.empty()) {
    if (binBoundariesRoundLeft_)
      bins.front()->setIncludesBottom(true);
    else
      bins.back()->setIncludesTop(true);
  }
  tally->setBinArray(std::move(bins));
  return tally;
}

std::string HXHistogramBinModelFixedWidth::description() const {
  if (leftEndpointFirstBin_ == 0) return NSStringWithFormat("width: %g", binWidth_);
  return NSStringWithFormat("width: %g leftEndpoint: %g", binWidth_, leftEndpointFirstBin_);
}

NS_REGISTER_CLASS(HXHistogramBinModelFixedWidth);
