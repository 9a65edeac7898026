#pragma once
// The user's choice of histogram bins for one column: automatic or fixed width, the width, the
// offset of the boundaries and which side a boundary value falls to. A column keeps its settings
// only in memory; only datasets of the older one-column format archived them.

#include <limits>

#include "Platform/Foundation/NSObject.h"

class NSMutableArray;

class HXHistogramBinSettings : public NSObject {
  NS_CLASS(HXHistogramBinSettings, NSObject)
 public:
  // Mode 0, width 1, offset 0, boundaries to the left, the opposite end closed, no dividers.
  Ref<HXHistogramBinSettings> init();
  void reset();

  // 0 automatic width, 1 fixed width; 2 acts as 0 and any other value as 1.
  NSInteger binModelMode() const { return binModelMode_; }
  void setBinModelMode(NSInteger mode) { binModelMode_ = mode; }
  double binWidth() const { return binWidth_; }
  // Only positive, finite, normal widths are taken; anything else leaves the width as it was.
  void setBinWidth(double width);
  double offsetForFixedWidth() const { return offsetForFixedWidth_; }
  // Only finite offsets are taken (an entry such as 1e999 overflows), as with the width.
  void setOffsetForFixedWidth(double offset);
  bool roundDown() const { return roundDown_; }
  void setRoundDown(bool roundDown) { roundDown_ = roundDown; }
  bool roundUp() const { return !roundDown_; }
  void setRoundUp(bool roundUp) { roundDown_ = !roundUp; }
  bool roundOppositeAtEnd() const { return roundOppositeAtEnd_; }
  void setRoundOppositeAtEnd(bool value) { roundOppositeAtEnd_ = value; }
  Ref<NSMutableArray> customDividerArray() const { return customDividerArray_; }
  void setCustomDividerArray(const Ref<NSMutableArray>& dividers) { customDividerArray_ = dividers; }
  // Minus infinity while the width is to be chosen automatically (modes 0 and 2).
  double binWidthUnknownIfUserSettingUnused() const;

  void copyIvarsFromSettings(const HXHistogramBinSettings& other);
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  NSInteger binModelMode_ = 0;
  double binWidth_ = 1;
  double offsetForFixedWidth_ = 0;
  bool roundDown_ = true;
  bool roundOppositeAtEnd_ = true;
  Ref<NSMutableArray> customDividerArray_;
};
