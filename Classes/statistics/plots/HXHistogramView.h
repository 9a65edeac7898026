#pragma once
// The histogram of the plotted column: bars of the bins' counts over a count axis labelled
// "Count", the bins labelled at their centres (unit bins of integers) or their endpoints, and the
// shared marks and legend. The bins are made and tallied anew at every drawing.

#include "Classes/statistics/plots/HXUnivarStatPlotView.h"

class HXHistogramBin;
class HXHistogramBinSettings;
class HXHistogramBinTally;
class UILabel;

class HXHistogramView : public HXUnivarStatPlotView {
  NS_CLASS(HXHistogramView, HXUnivarStatPlotView)
 public:
  static constexpr CGFloat kAxisWidthInPoints = 2;

  void setFrame(CGRect frame) override;
  void drawRect(CGRect rect) override;

  Ref<HXHistogramBinTally> binTally() const { return binTally_; }
  Ref<UILabel> yAxisLabel() const { return yAxisLabel_; }
  Ref<HXHistogramBinSettings> binSettings() const;

  // Top, left, bottom and right, in whole points: 10 % and 15 % of the height, 15 % and 6 % of the
  // width. The top margin is not used: the plot begins below the legend.
  UIEdgeInsets margins() const;
  Ref<UIColor> boxFillColor() const;
  double decorationOffset() const override;

  // The bins of the plotted numbers, tallied; false while there are no numbers or no settings.
  bool updateModel();
  // Clears the model's caches and makes the bins and the window; false when there is nothing to bin.
  bool setupForHistogram();
  // Integer data in bins of width 1 that start at integers.
  bool shouldLabelCentersOfBins() const;

  void drawAxes();
  void drawHistogramBoxes();
  void drawBoxForBin(const HXHistogramBin& bin);
  void labelXAxis();
  void labelBinsAtCenter();
  void labelCenterOfBin(const HXHistogramBin& bin);
  void labelBinEndpoints();
  void labelYAxis();
  void addYAxisCountLabel();
  void clearYAxisLabel();

 protected:
  void setUp() override;

 private:
  // A tally with at least one bin, or null.
  Ref<HXHistogramBinTally> drawableTally() const;

  Ref<HXHistogramBinTally> binTally_;
  Ref<UILabel> yAxisLabel_;
};
