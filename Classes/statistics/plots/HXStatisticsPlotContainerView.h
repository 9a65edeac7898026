#pragma once
// Holds the plot the plotted dataset's type asks for (a histogram, a box-and-whisker plot or a
// scatter plot) over its whole bounds. The plot view is replaced only when its class must change,
// so a scatter plot keeps its touches and label while the type stays.

#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVUpdateAllProtocol.h"

class HXStatisticsPlotContainerView : public UIView, public QVUpdateAllProtocol {
  NS_CLASS(HXStatisticsPlotContainerView, UIView)
 public:
  Ref<HXStatisticsPlotContainerView> initWithFrame(CGRect frame);

  Ref<UIView> contentView() const { return contentView_; }
  // The plot view for the current plot type; an unknown type is reported and shows none.
  void createContentView();
  // The right plot view, read again from the model.
  void updateAll() override;
  void layoutSubviews() override;

 private:
  Ref<UIView> contentView_;
};
