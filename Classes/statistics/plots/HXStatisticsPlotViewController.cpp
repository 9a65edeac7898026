/*
 * Runs the screen that shows the current plot and leads to its settings. The title, the tab icon
 * and the plot all derive from the plot type, which is read from the model on request instead of
 * being stored. A plot type notification refreshes title and icon, even before the view is loaded,
 * while the plot itself is updated in viewWillAppear. The container view exists from viewDidLoad
 * on, so the layout code has to cope with its absence.
 */
#include "Classes/statistics/plots/HXStatisticsPlotViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/plots/HXStatDatasetUnivarPlotSettingsViewController.h"
#include "Classes/statistics/plots/HXStatisticsPlotContainerView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(HXStatisticsPlotViewController);

HXStatisticsPlotViewController::~HXStatisticsPlotViewController() {
  // Pairs with the registration in init, so that no later notification is delivered to a destroyed
  // controller.
  NSNotificationCenter::defaultCenter()->removeObserver(this);
}

Ref<HXStatisticsPlotViewController> HXStatisticsPlotViewController::init() {
  if (!super::init()) return nullptr;
  auto me = self<HXStatisticsPlotViewController>();
  updateTitleAndIcon();
  addOptionsItem();
  // The null object means that a change is heard from any sender.
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(
      me, &HXStatisticsPlotViewController::updateTitleAndIcon, HXStatPlotTypeDidChangeNotification, nullptr);
  return me;
}

Ref<HXStatDatasetAndFriends> HXStatisticsPlotViewController::dataset() const {
  auto model = Model::m()->statModel();
  return model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
}

NSInteger HXStatisticsPlotViewController::plotType() const {
  auto entry = dataset();
  // Without an entry the tab presents itself as a histogram, which matches the container's own
  // fallback.
  return entry ? entry->plotType() : HXStatPlotTypeHistogram;
}

std::optional<std::string> HXStatisticsPlotViewController::desiredTitle() const {
  switch (plotType()) {
    case HXStatPlotTypeHistogram: return "Histogram";
    case HXStatPlotTypeBoxAndWhisker: return UIDevice_QVAdditions::qvIsPad() ? "Box and Whisker Plot" : "B&W Plot";
    case HXStatPlotTypeScatter: return "Scatter Plot";
    // An unknown type has no title; updateTitle then sets an empty one.
    default: return std::nullopt;
  }
}

std::optional<std::string> HXStatisticsPlotViewController::tabBarIconImageName() const {
  switch (plotType()) {
    case HXStatPlotTypeHistogram: return "histogramIcon";
    case HXStatPlotTypeBoxAndWhisker: return "boxAndWhiskerPlotIcon";
    case HXStatPlotTypeScatter: return "scatterPlotIcon";
    default: return std::nullopt;
  }
}

void HXStatisticsPlotViewController::updateTitle() { setTitle(desiredTitle().value_or("")); }

void HXStatisticsPlotViewController::updateTabBarIcon() {
  auto name = tabBarIconImageName();
  auto image = name ? UIImage_HXAdditions::hxImageNamed(*name) : nullptr;
  // An unknown type or a missing image is reported, and the icon set before stays.
  if (!checkCondition(image)) return;
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), image);
}

void HXStatisticsPlotViewController::updateTitleAndIcon(const Ref<NSNotification>&) {
  updateTitle();
  updateTabBarIcon();
}

void HXStatisticsPlotViewController::addOptionsItem() {
  auto me = self<HXStatisticsPlotViewController>();
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "options", UIBarButtonItemStyleDone, me, [weak = Weak<HXStatisticsPlotViewController>(me)](const auto&) {
        // The button belongs to the controller's navigation item, so a strong capture here would
        // keep the controller alive through its own button.
        if (auto plot = weak.lock()) plot->optionsButtonPressed();
      }));
}

void HXStatisticsPlotViewController::optionsButtonPressed() {
  if (auto navigation = navigationController())
    navigation->pushViewControllerAnimated(alloc<HXStatDatasetUnivarPlotSettingsViewController>()->init(), true);
}

CGRect HXStatisticsPlotViewController::plotContainerViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

void HXStatisticsPlotViewController::layoutPlotView() {
  if (plotContainerView_) plotContainerView_->setFrame(plotContainerViewFrame());
}

void HXStatisticsPlotViewController::viewDidLoad() {
  super::viewDidLoad();
  plotContainerView_ = alloc<HXStatisticsPlotContainerView>()->initWithFrame(plotContainerViewFrame());
  view()->addSubview(plotContainerView_);
}

void HXStatisticsPlotViewController::viewWillAppear(bool animated) {
  updateTitleAndIcon();
  // Layout precedes updateAll, so the container already has its present frame when it creates or
  // refreshes the plot view.
  layoutPlotView();
  if (plotContainerView_) plotContainerView_->updateAll();
  super::viewWillAppear(animated);
}

void HXStatisticsPlotViewController::viewDidAppear(bool animated) {
  super::viewDidAppear(animated);
  // The frame depends on the status, navigation and tab bars, so it is worked out once more when
  // the transition is over.
  layoutPlotView();
}
