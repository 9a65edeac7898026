/*
 * Stacks a driver row above a picture and starts the two off together. They hold no reference to
 * each other here: the driver's reload posts a notification and the picture answers it by reading
 * the model. The picture must therefore exist before the driver's first reload, or it would miss
 * the notification that gives it its initial transform.
 */
#include "Classes/matrices/explorer/TransformationExplorerView.h"

#include "Classes/matrices/explorer/CatView.h"
#include "Classes/matrices/explorer/TransformationExplorerDriverView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(TransformationExplorerViewGeneric);
NS_REGISTER_CLASS(TransformationExplorerViewLinear);

void TransformationExplorerViewGeneric::setUp() {
  super::setUp();
  createSubviews();
}

void TransformationExplorerViewGeneric::createSubviews() {
  createCatView();
  driverView_ = createDriverView();
  if (!driverView_) return;
  addSubview(driverView_);
  driverView_->qvReloadData();
}

void TransformationExplorerViewGeneric::createCatView() {
  catView_ = cast<CatView>(alloc<CatView>()->init());
  addSubview(catView_);
}

Ref<TransformationExplorerDriverViewGeneric> TransformationExplorerViewGeneric::createDriverView() {
  reportErrorCondition();
  return nullptr;
}

CGRect TransformationExplorerViewGeneric::driverViewFrame() {
  return CGRectMake(0, 0, bounds().size.width, driverView_ ? driverView_->qvDesiredHeight() : 0);
}

CGRect TransformationExplorerViewGeneric::catViewFrame() {
  // The picture takes what the driver leaves: in 320 × 400 with a driver 80 high it gets 320 × 320
  // from y = 80. Without a driver it fills the view.
  const CGFloat top = CGRectGetMaxY(driverViewFrame());
  return CGRectMake(0, top, bounds().size.width, bounds().size.height - top);
}

void TransformationExplorerViewGeneric::layoutSubviews() {
  super::layoutSubviews();
  if (driverView_) driverView_->setFrame(driverViewFrame());
  catView_->setFrame(catViewFrame());
}

Ref<TransformationExplorerDriverViewGeneric> TransformationExplorerViewLinear::createDriverView() {
  return cast<TransformationExplorerDriverViewGeneric>(alloc<TransformationExplorerDriverViewLinear>()->init());
}
