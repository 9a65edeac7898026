/*
 * Both ways of scrolling, immediate and animated, pass through overrides that put 0 in place of
 * the vertical offset before UIScrollView sees it, so (40, 12) arrives as (40, 0); setup only
 * hides the two indicators.
 */
#include "Classes/calculator/screen/HXInteractiveLabelContainerScrollView.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(HXInteractiveLabelContainerScrollView);

Ref<HXInteractiveLabelContainerScrollView> HXInteractiveLabelContainerScrollView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  return self<HXInteractiveLabelContainerScrollView>();
}

void HXInteractiveLabelContainerScrollView::setContentOffset(CGPoint offset) {
  UIScrollView::setContentOffset(CGPointMake(offset.x, 0));
}

void HXInteractiveLabelContainerScrollView::setContentOffsetAnimated(CGPoint offset, bool animated) {
  UIScrollView::setContentOffsetAnimated(CGPointMake(offset.x, 0), animated);
}
