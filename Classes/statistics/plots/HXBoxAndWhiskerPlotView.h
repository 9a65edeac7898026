#pragma once
// The box-and-whisker plot of the plotted column: whiskers from the extremes to the quartiles, two
// boxes meeting at the median, over an x axis with ticks, and the shared marks and legend.

#include "Classes/statistics/plots/HXUnivarStatPlotView.h"

class HXBoxAndWhiskerPlotView : public HXUnivarStatPlotView {
  NS_CLASS(HXBoxAndWhiskerPlotView, HXUnivarStatPlotView)
 public:
  // The boxes' bottom and top and the whiskers' height, in the window's y values (0 to 1).
  static constexpr double kCoordYBoxBottom = 0.1;
  static constexpr double kCoordYBoxTop = 0.4;
  static constexpr double kCoordYWhiskers = (kCoordYBoxBottom + kCoordYBoxTop) / 2;
  // Ticks of an axis whose index span exceeds this are not drawn (a range of rounding noise).
  static constexpr double kMaxTickSpan = 100;

  void drawRect(CGRect rect) override;

  // Top 40, left 40, bottom 60, right 40.
  UIEdgeInsets margins() const { return UIEdgeInsets{40, 40, 60, 40}; }
  // The x range the window and the axis show: the extremes, or one either side of them when they
  // (nearly) coincide.
  std::pair<double, double> axisRange() const;
  void setupForBoxAndWhisker();
  void prepareToPlot();
  void drawXAxis();
  void drawBoxAndWhiskerBoxes();
  void drawWhiskers();
};
