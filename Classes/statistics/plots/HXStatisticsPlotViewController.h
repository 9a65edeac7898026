#pragma once
// The plot tab of the statistics graph type: the plotted dataset as a histogram, a box-and-whisker
// plot or a scatter plot, titled and with the tab icon of its plot type, read again from the model
// whenever the tab is shown. "options" opens the plot settings.

#include <optional>
#include <string>

#include "Platform/UIKit/UIViewController.h"

class HXStatDatasetAndFriends;
class HXStatisticsPlotContainerView;
class NSNotification;

class HXStatisticsPlotViewController : public UIViewController {
  NS_CLASS(HXStatisticsPlotViewController, UIViewController)
 public:
  ~HXStatisticsPlotViewController() override;
  // Follows every change of the plot type from then on.
  Ref<HXStatisticsPlotViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  Ref<HXStatisticsPlotContainerView> plotContainerView() const { return plotContainerView_; }
  // The plotted entry and its plot type.
  Ref<HXStatDatasetAndFriends> dataset() const;
  NSInteger plotType() const;

  // "Histogram", "B&W Plot" on a phone and "Box and Whisker Plot" on a tablet, "Scatter Plot".
  std::optional<std::string> desiredTitle() const;
  std::optional<std::string> tabBarIconImageName() const;
  void updateTitle();
  void updateTabBarIcon();
  void updateTitleAndIcon(const Ref<NSNotification>& notification = nullptr);

  // "options" in the done style on the right.
  void addOptionsItem();
  // Pushes a new plot settings screen.
  void optionsButtonPressed();

  CGRect plotContainerViewFrame();
  void layoutPlotView();
  void viewDidLoad() override;
  // Title, icon and plot follow what changed elsewhere.
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

 private:
  Ref<HXStatisticsPlotContainerView> plotContainerView_;
};
