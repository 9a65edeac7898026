#pragma once
// A clear view that darkens towards its centre: a radial gradient from half-transparent black at
// the centre to transparent at the centre's distance from the origin.

#include "Platform/UIKit/UIView.h"

class QVRadialDimmingView : public UIView {
  NS_CLASS(QVRadialDimmingView, UIView)
 public:
  Ref<QVRadialDimmingView> initWithFrame(CGRect frame);
  void drawRect(CGRect rect) override;
};
