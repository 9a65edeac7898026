/*
 * Hosts the converter view and keeps its frame matched to the space below the status bar. The view
 * is created once in viewDidLoad, while its parts are built on each appearance, before the layout
 * that places them. Appearance and rotation callbacks all end in layoutView, the one place that
 * sets the frame.
 */
#include "Classes/converters/units/UnitConvertViewController.h"

#include "Classes/converters/units/UnitConverterViewWithPicker.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

NS_REGISTER_CLASS(UnitConvertViewController);
QV_REGISTER_CREATABLE_CLASS(UnitConvertViewController);

Ref<UnitConvertViewController> UnitConvertViewController::init() {
  if (!super::init()) return nullptr;
  setHidesBottomBarWhenPushed(true);
  return self<UnitConvertViewController>();
}

void UnitConvertViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  unitConverterView_ = alloc<UnitConverterViewWithPicker>()->initWithFrame(CGRectZero);
  unitConverterView_->setController(self<UnitConvertViewController>());
  view()->addSubview(unitConverterView_);
}

void UnitConvertViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  unitConverterView_->createSubviews();
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(true, animated);
  // Requested explicitly because an unchanged frame alone need not trigger a layout pass, and the
  // newly made parts would then stay unplaced.
  unitConverterView_->setNeedsLayout();
  layoutView();
}

void UnitConvertViewController::viewDidAppear(bool animated) {
  UIViewController::viewDidAppear(animated);
  layoutView();
}

void UnitConvertViewController::willRotateToInterfaceOrientationDuration(UIInterfaceOrientation, double) {
  layoutView();
}

void UnitConvertViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation) { layoutView(); }

void UnitConvertViewController::layoutView() {
  // Rotation callbacks can arrive before viewDidLoad has created the converter view, so a missing
  // one is simply skipped.
  if (!unitConverterView_) return;
  unitConverterView_->setFrame(UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(
      self<UIViewController>(), true, false, false));
}
