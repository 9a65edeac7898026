/*
 * Guards the width and offset that histogram bins are built from, and carries the choices through
 * reset, copying and archiving. The two numeric setters drop unusable input silently, so a caller
 * that needs to know must read the value back. Decoding writes the fields directly and can leave
 * the width at minus infinity, the mark for an automatic width. copy() starts from a freshly
 * initialised object and then takes over the fields, so whatever copying refuses keeps its
 * default.
 */
#include "Classes/statistics/HXHistogramBinSettings.h"

#include <cmath>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"

namespace {
// Encoding and decoding share these keys; renaming one makes existing archives lose that value.
const char* const kModeKey = "binModelMode";
const char* const kWidthKey = "binWidth";
const char* const kOffsetKey = "offsetForFixedWidth";
const char* const kRoundDownKey = "roundDown";
const char* const kRoundOppositeKey = "roundOppositeAtEnd";
const char* const kDividersKey = "customDividerArray";
}  // namespace

Ref<HXHistogramBinSettings> HXHistogramBinSettings::init() {
  super::init();
  reset();
  return self<HXHistogramBinSettings>();
}

void HXHistogramBinSettings::reset() {
  binModelMode_ = 0;
  binWidth_ = 1;
  offsetForFixedWidth_ = 0;
  roundDown_ = true;
  roundOppositeAtEnd_ = true;
  customDividerArray_ = nullptr;
}

void HXHistogramBinSettings::setBinWidth(double width) {
  // isnormal() turns away infinities, NaN and subnormal widths such as 1e-310, and the comparison
  // turns away negative ones.
  if (width > 0 && std::isnormal(width)) binWidth_ = width;
}

void HXHistogramBinSettings::setOffsetForFixedWidth(double offset) {
  if (std::isfinite(offset)) offsetForFixedWidth_ = offset;
}

double HXHistogramBinSettings::binWidthUnknownIfUserSettingUnused() const {
  // The stored width survives a change of mode: with 0.5 stored, mode 2 answers minus infinity,
  // and going back to mode 1 answers 0.5 again.
  if (binModelMode_ == 0 || binModelMode_ == 2) return -std::numeric_limits<double>::infinity();
  return binWidth_;
}

void HXHistogramBinSettings::copyIvarsFromSettings(const HXHistogramBinSettings& other) {
  binModelMode_ = other.binModelMode_;
  // Goes through the setter so that a width of minus infinity left by decoding is not taken over;
  // the receiver keeps the width it had, which is 1 in a new copy.
  setBinWidth(other.binWidth_);
  offsetForFixedWidth_ = other.offsetForFixedWidth_;
  roundDown_ = other.roundDown_;
  roundOppositeAtEnd_ = other.roundOppositeAtEnd_;
  // A separate array, so that adding or removing dividers in one object leaves the other's list
  // alone.
  customDividerArray_ =
      other.customDividerArray_ ? cast<NSMutableArray>(other.customDividerArray_->mutableCopy()) : nullptr;
}

Ref<NSObject> HXHistogramBinSettings::copy() const {
  auto settings = alloc<HXHistogramBinSettings>()->init();
  settings->copyIvarsFromSettings(*this);
  return settings;
}

void HXHistogramBinSettings::encodeWithCoder(NSCoder& coder) const {
  coder.encodeIntegerForKey(binModelMode_, kModeKey);
  coder.encodeDoubleForKey(binWidth_, kWidthKey);
  coder.encodeDoubleForKey(offsetForFixedWidth_, kOffsetKey);
  coder.encodeBoolForKey(roundDown_, kRoundDownKey);
  coder.encodeBoolForKey(roundOppositeAtEnd_, kRoundOppositeKey);
  coder.encodeObjectForKey(customDividerArray_, kDividersKey);
}

Ref<NSObject> HXHistogramBinSettings::initWithCoder(NSCoder& coder) {
  super::init();
  binModelMode_ = coder.decodeIntegerForKey(kModeKey);
  // Bypasses the setter, which would refuse minus infinity. Without an archived width even mode 1
  // then reports an automatic width.
  binWidth_ = coder.containsValueForKey(kWidthKey) ? coder.decodeDoubleForKey(kWidthKey)
                                                   : -std::numeric_limits<double>::infinity();
  offsetForFixedWidth_ = coder.decodeDoubleForKey(kOffsetKey);
  // The direct assignment above skips the setter's check, so it is made here.
  if (!std::isfinite(offsetForFixedWidth_)) offsetForFixedWidth_ = 0;
  roundDown_ = coder.containsValueForKey(kRoundDownKey) ? coder.decodeBoolForKey(kRoundDownKey) : true;
  roundOppositeAtEnd_ = coder.containsValueForKey(kRoundOppositeKey) ? coder.decodeBoolForKey(kRoundOppositeKey) : true;
  if (auto dividers = coder.decodeObjectOfClassForKey<NSArray>(kDividersKey)) {
    customDividerArray_ = NSMutableArray::arrayWithArray(dividers);
  }
  return self<HXHistogramBinSettings>();
}

NS_REGISTER_CLASS(HXHistogramBinSettings);
// The histogram rows of the plot settings edit these by key.
NS_REGISTER_PROPERTY_ACCESSORS(HXHistogramBinSettings, binModelMode, &HXHistogramBinSettings::binModelMode,
                               &HXHistogramBinSettings::setBinModelMode);
// The key is the inverse of the stored flag: setting roundUp to true clears roundDown_.
NS_REGISTER_PROPERTY_ACCESSORS(HXHistogramBinSettings, roundUp, &HXHistogramBinSettings::roundUp,
                               &HXHistogramBinSettings::setRoundUp);
NS_REGISTER_PROPERTY_ACCESSORS(HXHistogramBinSettings, roundOppositeAtEnd, &HXHistogramBinSettings::roundOppositeAtEnd,
                               &HXHistogramBinSettings::setRoundOppositeAtEnd);
// Edits by key pass through the checking setter, so a refused width leaves the old one in place.
NS_REGISTER_PROPERTY_ACCESSORS(HXHistogramBinSettings, binWidth, &HXHistogramBinSettings::binWidth,
                               &HXHistogramBinSettings::setBinWidth);
NS_REGISTER_PROPERTY_ACCESSORS(HXHistogramBinSettings, offsetForFixedWidth,
                               &HXHistogramBinSettings::offsetForFixedWidth,
                               &HXHistogramBinSettings::setOffsetForFixedWidth);
