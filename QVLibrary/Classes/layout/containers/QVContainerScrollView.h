#pragma once
// A scroll view built from a dictionary, with "contentSize" and "contentOffset". Its content
// grows to a child that reports a new frame, and it leaves touches on and near a slider to the
// slider, so that a slider inside it can be dragged.

#include "Platform/UIKit/UIGestureRecognizer.h"
#include "QVLibrary/Classes/foundation/QVScrollView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

class QVContainerScrollView : public QVScrollView, public QVContainerViewProtocol, public UIGestureRecognizerDelegate {
  NS_CLASS(QVContainerScrollView, QVScrollView)
 public:
  // How near a slider's knob a touch stays the slider's.
  static constexpr CGFloat sliderKnobReach = 60;

  Ref<QVContainerScrollView> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  Ref<QVContainerScrollView> initWithParent(const Ref<NSObject>& parent) {
    return initWithParentDictionary(parent, nullptr);
  }
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;

  // The content height follows the view's bottom edge when that differs from it.
  void qvFrameChanged(const Ref<UIView>& view);

  // No for a touch on a slider, or on a view with a slider among its subviews less than 60 points
  // from that slider's knob.
  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer,
                                           const Ref<UITouch>& touch) override;
};
