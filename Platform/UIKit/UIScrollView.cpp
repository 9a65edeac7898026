/*
 * Keeps the scroll position in the bounds origin and funnels pans, animated moves and
 * scrollRectToVisibleAnimated through setContentOffset, which moves the bounds, asks for layout
 * and then tells the subclass hook and the delegate. The limits are worked out on demand from
 * content size, insets and bounds. Pans and rectangle scrolling clamp to them, but
 * setContentOffset takes its offset as given, so a caller who needs the limits must use
 * clampedOffset first.
 */
#include "Platform/UIKit/UIScrollView.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIPanGestureRecognizer.h"

NS_REGISTER_CLASS(UIScrollView);

Ref<UIScrollView> UIScrollView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIScrollView>();
}

void UIScrollView::setUp() {
  UIView::setUp();
  setClipsToBounds(true);
  pan_ = alloc<UIPanGestureRecognizer>();
  pan_->init();
  // The scroll view owns the recognizer, so a strong reference in its action would form a cycle
  // and keep both alive.
  Weak<UIScrollView> weak = self<UIScrollView>();
  pan_->addAction([weak](const Ref<UIGestureRecognizer>&) {
    if (auto s = weak.lock()) s->handlePan();
  });
  addGestureRecognizer(pan_);
}

void UIScrollView::setContentSize(CGSize size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  setNeedsLayout();
  if (contentSizeObservers_.empty()) return;
  auto me = self<UIScrollView>();
  // Dead observers are swept out, then the list is copied, so that an observer may add or remove
  // entries during its call without upsetting the loop. One removed midway still hears this change
  // if it is alive.
  std::erase_if(contentSizeObservers_, [](const auto& o) { return o.expired(); });
  auto observers = contentSizeObservers_;
  for (const auto& weak : observers) {
    if (auto o = weak.lock()) o->scrollViewContentSizeDidChange(me, size);
  }
}

void UIScrollView::addContentSizeObserver(const Weak<UIScrollViewContentSizeObserver>& observer) {
  auto o = observer.lock();
  if (!o) return;
  for (const auto& w : contentSizeObservers_) {
    // A second registration of the same observer is ignored, so it hears each change once.
    if (w.lock() == o) return;
  }
  contentSizeObservers_.push_back(observer);
}

void UIScrollView::removeContentSizeObserver(const UIScrollViewContentSizeObserver* observer) {
  std::erase_if(contentSizeObservers_, [observer](const auto& w) {
    auto o = w.lock();
    return !o || o.get() == observer;
  });
}

void UIScrollView::setContentInset(UIEdgeInsets inset) {
  contentInset_ = inset;
  setNeedsLayout();
}

void UIScrollView::setContentOffset(CGPoint offset) {
  // Setting the current offset again is silent: no layout, no hook and no delegate call.
  if (offset == contentOffset()) return;
  CGRect b = bounds();
  b.origin = offset;
  setBounds(b);
  setNeedsLayout();
  didScroll();
  if (auto d = delegate_.lock()) d->scrollViewDidScroll(self<UIScrollView>());
}

void UIScrollView::setContentOffsetAnimated(CGPoint offset, bool animated) {
  setContentOffset(offset);
  if (animated) {
    // Sent even when the offset did not change, so a caller waiting for the end is not left
    // hanging.
    if (auto d = delegate_.lock()) d->scrollViewDidEndScrollingAnimation(self<UIScrollView>());
  }
}

CGPoint UIScrollView::minimumContentOffset() const { return CGPointMake(-contentInset_.left, -contentInset_.top); }

CGPoint UIScrollView::maximumContentOffset() const {
  CGPoint lo = minimumContentOffset();
  CGFloat x = contentSize_.width + contentInset_.right - bounds().size.width;
  CGFloat y = contentSize_.height + contentInset_.bottom - bounds().size.height;
  // Content 1000 high with a bottom inset of 20 in a view 400 high gives 620. Content 300 high
  // would give -80, so the minimum wins; this also keeps the upper limit from falling below the
  // lower one, which std::clamp requires.
  return CGPointMake(std::max(lo.x, x), std::max(lo.y, y));
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
  CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
  return CGPointMake(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

void UIScrollView::scrollRectToVisibleAnimated(CGRect rect, bool animated) {
  CGRect visible = bounds();
  CGPoint offset = visible.origin;
  // On each axis the far edge is fitted first and the near edge second, so a rectangle larger than
  // the view shows its start. With 0 to 400 visible, a rectangle from 450 to 500 needs offset 100;
  // one from 450 to 950 first gives 550, then 450.
  if (CGRectGetMaxX(rect) > CGRectGetMaxX(visible)) offset.x = CGRectGetMaxX(rect) - visible.size.width;
  if (rect.origin.x < offset.x) offset.x = rect.origin.x;
  if (CGRectGetMaxY(rect) > CGRectGetMaxY(visible)) offset.y = CGRectGetMaxY(rect) - visible.size.height;
  if (rect.origin.y < offset.y) offset.y = rect.origin.y;
  setContentOffsetAnimated(clampedOffset(offset), animated);
}

bool UIScrollView::gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) {
  if (recognizer != pan_) return UIView::gestureRecognizerShouldBegin(recognizer);
  if (!scrollEnabled_) return false;
  // Without room to scroll the drag stays with the content.
  CGPoint hi = maximumContentOffset(), lo = minimumContentOffset();
  return hi.x > lo.x || hi.y > lo.y || alwaysBounceVertical_;
}

void UIScrollView::handlePan() {
  // Strong references to the view and its delegate last for the whole call, so a callback that
  // releases either does not end it midway.
  auto keep = self<UIScrollView>();
  auto d = delegate_.lock();
  switch (pan_->state()) {
    case UIGestureRecognizerStateBegan:
      dragging_ = true;
      // Saved before the delegate is called and before falling through, because every later step
      // of the drag is measured from this offset.
      dragStartOffset_ = contentOffset();
      if (d) d->scrollViewWillBeginDragging(keep);
      [[fallthrough]];
    case UIGestureRecognizerStateChanged: {
      // The translation is read in the window so that scrolling does not feed back into it.
      CGPoint t = pan_->translationInView(nullptr);
      // Content follows the finger, so the offset moves against it: from offset 100, a finger 30
      // points up (t.y of -30) gives 130. Sideways movement counts only when there is width to
      // scroll.
      CGPoint target{dragStartOffset_.x, dragStartOffset_.y - t.y};
      if (maximumContentOffset().x > minimumContentOffset().x) target.x = dragStartOffset_.x - t.x;
      setContentOffset(clampedOffset(target));
      break;
    }
    case UIGestureRecognizerStateEnded:
    case UIGestureRecognizerStateCancelled:
      dragging_ = false;
      if (d) d->scrollViewDidEndDraggingWillDecelerate(keep, false);
      break;
    default: break;
  }
}
