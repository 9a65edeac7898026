#pragma once
// The scroller around the calculator's one-line entry: it scrolls sideways only, without
// indicators.

#include "Platform/UIKit/UIScrollView.h"

class HXInteractiveLabelContainerScrollView : public UIScrollView {
  NS_CLASS(HXInteractiveLabelContainerScrollView, UIScrollView)
 public:
  Ref<HXInteractiveLabelContainerScrollView> initWithFrame(CGRect frame);
  // The horizontal offset is kept; the vertical one is always 0.
  void setContentOffset(CGPoint offset) override;
  void setContentOffsetAnimated(CGPoint offset, bool animated) override;
};
