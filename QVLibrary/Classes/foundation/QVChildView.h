#pragma once
// Views and labels made inside a parent view (their parent is their superview), and a view that
// goes away when tapped.

#include "Platform/UIKit/UIGestureRecognizer.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "QVLibrary/Classes/layout/QVChild.h"

// Moves the view under the parent unless the parent is its superview already; a parent that is not
// a view takes it out of the tree.
void QVMoveViewToParent(UIView& view, const Ref<NSObject>& parent);

class QVChildView : public UIView, public QVChildProtocol {
  NS_CLASS(QVChildView, UIView)
 public:
  // A zero-frame view placed in the parent, without autoresizing of its subviews.
  Ref<QVChildView> initWithParent(const Ref<UIView>& parent);
  Ref<NSObject> parent() const override { return superview(); }
  // Nothing when the parent is the superview already; else moves the view there.
  void setParent(const Ref<NSObject>& parent) override;
};

class QVChildLabel : public UILabel, public QVChildProtocol {
  NS_CLASS(QVChildLabel, UILabel)
 public:
  // A zero-frame label with a clear background, added to the parent.
  Ref<QVChildLabel> initWithParent(const Ref<UIView>& parent);
  Ref<NSObject> parent() const override { return superview(); }
  void setParent(const Ref<NSObject>& parent) override;
};

class QVRemoveOnTapChildView : public QVChildView, public UIGestureRecognizerDelegate {
  NS_CLASS(QVRemoveOnTapChildView, QVChildView)
 public:
  ~QVRemoveOnTapChildView() override;
  Ref<QVRemoveOnTapChildView> initWithParent(const Ref<UIView>& parent);
  Ref<UITapGestureRecognizer> tapRecognizer() const { return tapRecognizer_; }
  void wasTapped(const Ref<UIGestureRecognizer>& recognizer);

  bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) override { return true; }
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>&,
                                                                           const Ref<UIGestureRecognizer>&) override {
    return true;
  }
  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>&) override {
    return true;
  }

 private:
  Ref<UITapGestureRecognizer> tapRecognizer_;
};
