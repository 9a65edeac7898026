/*
 * Stacks labels prepared by the caller in one column on a white view, placing them just before the
 * screen appears, so they have to be added before it is pushed.
 */
#include "Classes/graphing/table/RowSelectedViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(RowSelectedViewController);

Ref<RowSelectedViewController> RowSelectedViewController::init() {
  if (!super::init()) return nullptr;
  return self<RowSelectedViewController>();
}

void RowSelectedViewController::loadView() {
  auto view = alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds());
  view->setBackgroundColor(UIColor::whiteColor());
  setView(view);
}

void RowSelectedViewController::viewWillAppear(bool animated) {
  for (size_t i = 0; i < labelArray_.size(); ++i) {
    // Lines are 20 points apart, so the third label (i = 2) sits at y = 120.
    labelArray_[i]->setFrame(CGRectMake(20, 80 + 20 * static_cast<CGFloat>(i), 280, 20));
    view()->addSubview(labelArray_[i]);
  }
  super::viewWillAppear(animated);
}
