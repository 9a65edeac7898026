/*
 * Lays out its content when its frame really changes, and keeps a black backing under a light
 * status bar. The backing is created once, during initialisation, and is placed again both in the
 * layout pass and after a frame change.
 */
#include "QVLibrary/Classes/foundation/QVLayoutOnFrameChangeView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(QVLayoutOnFrameChangeView);
NS_REGISTER_CLASS(QVStatusBarBackgroundView);

Ref<QVLayoutOnFrameChangeView> QVLayoutOnFrameChangeView::initWithFramePreferredStatusBarStyle(CGRect frame,
                                                                                               UIStatusBarStyle style) {
  // The style must be set before the backing is created, as that step reads it to decide whether
  // one is needed.
  preferredStatusBarStyle_ = style;
  if (!super::initWithFrame(frame)) return nullptr;
  createStatusBarBackground();
  return self<QVLayoutOnFrameChangeView>();
}

// Only reports an error and returns null here.
Ref<QVLayoutOnFrameChangeView> QVLayoutOnFrameChangeView::viewWithFrame(CGRect) {
  reportErrorCondition();
  return nullptr;
}

void QVLayoutOnFrameChangeView::createStatusBarBackground() {
  if (statusBarBackgroundView_ || !UIDevice_QVAdditions::qvIOS7() ||
      preferredStatusBarStyle_ != UIStatusBarStyleLightContent)
    return;
  statusBarBackgroundView_ = alloc<UIView>()->initWithFrame(CGRectZero);
  statusBarBackgroundView_->setBackgroundColor(UIColor::blackColor());
  addSubview(statusBarBackgroundView_);
}

CGRect QVLayoutOnFrameChangeView::statusBarBackgroundFrame() const {
  CGRect bar = UIApplication::sharedApplication()->statusBarFrame();
  // The bar's frame is converted from the window's coordinates into this view's, because the
  // backing is a subview.
  return convertRectFromView(bar, window());
}

void QVLayoutOnFrameChangeView::layoutStatusBarBackground() {
  if (statusBarBackgroundView_) statusBarBackgroundView_->setFrame(statusBarBackgroundFrame());
}

void QVLayoutOnFrameChangeView::layoutSubviews() { layoutStatusBarBackground(); }

void QVLayoutOnFrameChangeView::setFrame(CGRect frame) {
  CGRect f = this->frame();
  // Setting an equal frame does no layout work.
  if (f.origin == frame.origin && f.size == frame.size) return;
  // The base call comes first so that the bounds read below are the new ones. With content at y 20
  // and new bounds of 320 by 460, the content becomes 320 by 440, still at y 20.
  UIView::setFrame(frame);
  // The content keeps its distance from the top and fills the rest.
  if (contentView_) contentView_->setFrame(rectRemovingStripAtEdge(bounds(), CGRectGetMinY(contentView_->frame()), 1));
  // Moving the view shifts the status bar relative to it, even when the size is unchanged.
  layoutStatusBarBackground();
}
