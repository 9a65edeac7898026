#pragma once
// The plain view built from a dictionary, and one that also takes taps (its subclasses give the
// tap a meaning).

#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

class UIGestureRecognizer;

class QVContainerView : public UIView, public QVContainerViewProtocol {
  NS_CLASS(QVContainerView, UIView)
 public:
  Ref<QVContainerView> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  Ref<QVContainerView> initWithParent(const Ref<NSObject>& parent) { return initWithParentDictionary(parent, nullptr); }
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;
  // No creation dictionary, an empty subview array and no subviews: ready to be built again.
  void qvReset();
};

class QVContainerButtonView : public QVContainerView {
  NS_CLASS(QVContainerButtonView, QVContainerView)
 public:
  // The base's, then a tap recogniser that sends pressed.
  Ref<QVContainerButtonView> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  void addTapRecognizer();
  // Nothing here.
  virtual void pressed(const Ref<UIGestureRecognizer>& recognizer);
};
