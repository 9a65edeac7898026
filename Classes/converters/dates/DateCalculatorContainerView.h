#pragma once
// The date calculator's frame: its content (the title-and-content wrapper) at most 500 × 710,
// centred, so that a tablet shows the phone-sized screen in its middle.

#include "Platform/UIKit/UIView.h"

class DateCalculatorContainerView : public UIView {
  NS_CLASS(DateCalculatorContainerView, UIView)
 public:
  static constexpr CGFloat maxContentWidth() { return 500; }
  static constexpr CGFloat maxContentHeight() { return 710; }

  Ref<DateCalculatorContainerView> initWithFrame(CGRect frame);
  Ref<UIView> contentView() const { return contentView_; }
  void setContentView(const Ref<UIView>& view);
  // min(500, W) × min(710, H), its origin truncated to whole points.
  CGRect contentViewFrame() const;
  void layoutSubviews() override;

 private:
  Ref<UIView> contentView_;
};

// The content below an optional title of 50 points.
class DateCalculatorTitleAndContentWrapperView : public UIView {
  NS_CLASS(DateCalculatorTitleAndContentWrapperView, UIView)
 public:
  static constexpr CGFloat titleHeight = 50;

  Ref<DateCalculatorTitleAndContentWrapperView> initWithContentViewTitleView(const Ref<UIView>& content,
                                                                             const Ref<UIView>& title);
  Ref<UIView> contentView() const { return contentView_; }
  Ref<UIView> titleView() const { return titleView_; }
  void layoutSubviews() override;

 private:
  Ref<UIView> contentView_;
  Ref<UIView> titleView_;
};
