#pragma once
// A view whose bounds origin is a scroll position over a larger content: the finger drags the
// content, clamped to its edges (no bounce), and the delegate hears of every scroll.

#include "Platform/UIKit/UIView.h"

class UIScrollView;
class UIPanGestureRecognizer;

class UIScrollViewDelegate {
 public:
  virtual ~UIScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(const Ref<UIScrollView>&) {}
  virtual void scrollViewWillBeginDragging(const Ref<UIScrollView>&) {}
  virtual void scrollViewDidEndDraggingWillDecelerate(const Ref<UIScrollView>&, bool) {}
  virtual void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>&) {}
};

// Hears every change of a scroll view's content size (the narrow form of observing "contentSize").
class UIScrollViewContentSizeObserver {
 public:
  virtual ~UIScrollViewContentSizeObserver() = default;
  virtual void scrollViewContentSizeDidChange(const Ref<UIScrollView>& scrollView, CGSize newSize) = 0;
};

class UIScrollView : public UIView {
  NS_CLASS(UIScrollView, UIView)
 public:
  Ref<UIScrollView> initWithFrame(CGRect frame);

  CGSize contentSize() const { return contentSize_; }
  void setContentSize(CGSize size);
  // Observers are held weakly and hear each change, after it is made, with the new size.
  void addContentSizeObserver(const Weak<UIScrollViewContentSizeObserver>& observer);
  void removeContentSizeObserver(const UIScrollViewContentSizeObserver* observer);
  CGPoint contentOffset() const { return bounds().origin; }
  virtual void setContentOffset(CGPoint offset);
  // Animations are instant; the delegate hears that the animation ended.
  virtual void setContentOffsetAnimated(CGPoint offset, bool animated);
  // There is no zooming here: the content is always at its own size.
  CGFloat zoomScale() const { return 1; }
  UIEdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(UIEdgeInsets inset);
  UIEdgeInsets scrollIndicatorInsets() const { return scrollIndicatorInsets_; }
  void setScrollIndicatorInsets(UIEdgeInsets inset) { scrollIndicatorInsets_ = inset; }
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool b) { alwaysBounceVertical_ = b; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool s) { scrollsToTop_ = s; }
  bool isDragging() const { return dragging_; }
  bool isTracking() const { return dragging_; }
  bool isDecelerating() const { return false; }

  Weak<UIScrollViewDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UIScrollViewDelegate>& delegate) { delegate_ = delegate; }
  Ref<UIPanGestureRecognizer> panGestureRecognizer() const { return pan_; }

  // Scrolls the least distance that shows the rectangle (content coordinates).
  void scrollRectToVisibleAnimated(CGRect rect, bool animated);
  // The offsets the content may take.
  CGPoint minimumContentOffset() const;
  CGPoint maximumContentOffset() const;
  CGPoint clampedOffset(CGPoint offset) const;

  bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) override;

 protected:
  void setUp() override;
  virtual void didScroll() {}

 private:
  void handlePan();
  CGSize contentSize_;
  UIEdgeInsets contentInset_;
  UIEdgeInsets scrollIndicatorInsets_;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  bool scrollsToTop_ = true;
  bool dragging_ = false;
  CGPoint dragStartOffset_;
  Weak<UIScrollViewDelegate> delegate_;
  Ref<UIPanGestureRecognizer> pan_;
  std::vector<Weak<UIScrollViewContentSizeObserver>> contentSizeObservers_;
};
