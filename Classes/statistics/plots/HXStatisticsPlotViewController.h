#pragma once
// The plot of the plotted dataset (a histogram until plots of other kinds exist).
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class HXStatisticsPlotViewController : public UIViewController {
  NS_CLASS(HXStatisticsPlotViewController, UIViewController)
 public:
  Ref<HXStatisticsPlotViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
