#pragma once
// The root view of the keyboard screens: when its frame changes it gives its content view the rest
// of its bounds below the content's distance from the top, and keeps a black strip behind a
// light status bar.

#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIViewController.h"

class QVStatusBarBackgroundView : public UIView {
  NS_CLASS(QVStatusBarBackgroundView, UIView)
 public:
  Ref<UITapGestureRecognizer> tapRecognizer() const { return tapRecognizer_; }
  void setTapRecognizer(const Ref<UITapGestureRecognizer>& r) { tapRecognizer_ = r; }

 private:
  Ref<UITapGestureRecognizer> tapRecognizer_;
};

class QVLayoutOnFrameChangeView : public UIView {
  NS_CLASS(QVLayoutOnFrameChangeView, UIView)
 public:
  Ref<QVLayoutOnFrameChangeView> initWithFramePreferredStatusBarStyle(CGRect frame, UIStatusBarStyle style);
  // The view needs its status-bar style: without one there is no such view (the fault is reported).
  static Ref<QVLayoutOnFrameChangeView> viewWithFrame(CGRect frame);
  Ref<QVLayoutOnFrameChangeView> initWithFrame(CGRect frame) = delete;

  Ref<UIView> contentView() const { return contentView_; }
  void setContentView(const Ref<UIView>& view) { contentView_ = view; }
  Ref<UIView> statusBarBackgroundView() const { return statusBarBackgroundView_; }
  UIStatusBarStyle preferredStatusBarStyle() const { return preferredStatusBarStyle_; }

  // Once, on system 7 or later and for the light style only: a black view behind the status bar.
  void createStatusBarBackground();
  CGRect statusBarBackgroundFrame() const;
  void layoutStatusBarBackground();
  void layoutSubviews() override;
  void setFrame(CGRect frame) override;

 private:
  Ref<UIView> contentView_;
  Ref<UIView> statusBarBackgroundView_;
  UIStatusBarStyle preferredStatusBarStyle_ = UIStatusBarStyleDefault;
};
