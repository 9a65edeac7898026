#pragma once
// A clear scroll view that can measure its content from its subviews.

#include "Platform/UIKit/UIScrollView.h"

class QVScrollView : public UIScrollView {
  NS_CLASS(QVScrollView, UIScrollView)
 public:
  Ref<QVScrollView> initWithFrame(CGRect frame);
  // The smallest size that holds the origin and every subview's frame.
  CGSize contentSizeThatFits() const;
};
