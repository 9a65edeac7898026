/*
 * Places one content view in the middle of the screen area and, inside a second view, stacks a
 * title strip above its content. The setters and initialisers only attach subviews; the frames are
 * worked out in layoutSubviews() from the current bounds, so a change of size needs no other call.
 * Both views accept missing parts and leave their space out or empty.
 */
#include "Classes/converters/dates/DateCalculatorContainerView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"

NS_REGISTER_CLASS(DateCalculatorContainerView);
NS_REGISTER_CLASS(DateCalculatorTitleAndContentWrapperView);

Ref<DateCalculatorContainerView> DateCalculatorContainerView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<DateCalculatorContainerView>();
}

void DateCalculatorContainerView::setContentView(const Ref<UIView>& view) {
  // The old view is detached first, or it would stay on screen behind the new one. Null just
  // empties the container.
  if (contentView_) contentView_->removeFromSuperview();
  contentView_ = view;
  if (view) addSubview(view);
  setNeedsLayout();
}

CGRect DateCalculatorContainerView::contentViewFrame() const {
  const CGSize size = bounds().size;
  const CGFloat width = std::min(maxContentWidth(), size.width), height = std::min(maxContentHeight(), size.height);
  // In 768 × 1024 the content gets 500 × 710 at (134, 157); in 375 × 667 it fills the bounds from
  // (0, 0). Truncation keeps the origin off half points: a width of 601 gives 50, not 50.5.
  return CGRectMake(std::trunc((size.width - width) / 2), std::trunc((size.height - height) / 2), width, height);
}

void DateCalculatorContainerView::layoutSubviews() {
  UIView::layoutSubviews();
  if (contentView_) contentView_->setFrame(contentViewFrame());
}

Ref<DateCalculatorTitleAndContentWrapperView> DateCalculatorTitleAndContentWrapperView::initWithContentViewTitleView(
    const Ref<UIView>& content, const Ref<UIView>& title) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  contentView_ = content;
  titleView_ = title;
  if (content) addSubview(content);
  if (title) addSubview(title);
  return self<DateCalculatorTitleAndContentWrapperView>();
}

void DateCalculatorTitleAndContentWrapperView::layoutSubviews() {
  UIView::layoutSubviews();
  const CGRect b = bounds();
  if (titleView_) {
    titleView_->setFrame(CGRectMake(0, 0, b.size.width, titleHeight));
    // Edge 1 is the top (CGRectMinYEdge). With bounds of 500 × 710 the title takes the first 50
    // points and the content the remaining 660.
    if (contentView_) contentView_->setFrame(rectRemovingStripAtEdge(b, titleHeight, 1));
  } else if (contentView_) {
    contentView_->setFrame(b);
  }
}
