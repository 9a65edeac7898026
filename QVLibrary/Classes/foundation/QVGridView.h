#pragma once
// A grid overlay for lining views up: lines every 100 points, heavier every 500 and 1000, with the
// coordinates written along them.

#include "Platform/UIKit/UIView.h"

class QVGridView : public UIView {
  NS_CLASS(QVGridView, UIView)
 public:
  Ref<QVGridView> initWithFrame(CGRect frame);
  void drawRect(CGRect rect) override;
  // The line width of grid line i.
  static CGFloat lineWidthForIndex(long i);
};
