/*
 * Chooses which plot view to show from the plot type in the model and keeps it filling the
 * container. Creation, update and layout all work on the one held view: updateAll first makes sure
 * its class is right, then passes the update on. Code that changes the plot type has to call
 * updateAll, since nothing here listens for the change.
 */
#include "Classes/statistics/plots/HXStatisticsPlotContainerView.h"

#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/plots/HXBoxAndWhiskerPlotView.h"
#include "Classes/statistics/plots/HXHistogramView.h"
#include "Classes/statistics/plots/HXScatterPlotView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(HXStatisticsPlotContainerView);

namespace {
NSInteger currentPlotType() {
  auto model = Model::m()->statModel();
  auto entry = model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
  return entry ? entry->plotType() : HXStatPlotTypeHistogram;
}
}  // namespace

Ref<HXStatisticsPlotContainerView> HXStatisticsPlotContainerView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  createContentView();
  return self<HXStatisticsPlotContainerView>();
}

void HXStatisticsPlotContainerView::createContentView() {
  std::string wanted;
  switch (currentPlotType()) {
    case HXStatPlotTypeHistogram: wanted = HXHistogramView::staticClassName(); break;
    case HXStatPlotTypeBoxAndWhisker: wanted = HXBoxAndWhiskerPlotView::staticClassName(); break;
    case HXStatPlotTypeScatter: wanted = HXScatterPlotView::staticClassName(); break;
    default: reportErrorCondition(); break;
  }
  // Comparing class names lets a repeated call keep the view with its state. An unknown type
  // leaves wanted empty, so a held view does not match and is removed.
  if (contentView_ && contentView_->className() == wanted) return;
  // The superview holds its own reference, so clearing contentView_ alone would leave the old plot
  // on screen.
  if (contentView_) contentView_->removeFromSuperview();
  contentView_.reset();
  if (wanted == HXHistogramView::staticClassName())
    contentView_ = alloc<HXHistogramView>()->init();
  else if (wanted == HXBoxAndWhiskerPlotView::staticClassName())
    contentView_ = alloc<HXBoxAndWhiskerPlotView>()->init();
  else if (wanted == HXScatterPlotView::staticClassName())
    contentView_ = alloc<HXScatterPlotView>()->init();
  if (!contentView_) return;
  contentView_->setFrame(bounds());
  addSubview(contentView_);
}

void HXStatisticsPlotContainerView::updateAll() {
  // Must come first, or the update would go to a view of the former type.
  createContentView();
  if (auto plot = std::dynamic_pointer_cast<QVUpdateAllProtocol>(contentView_)) plot->updateAll();
}

void HXStatisticsPlotContainerView::layoutSubviews() {
  UIView::layoutSubviews();
  if (contentView_) contentView_->setFrame(bounds());
}
