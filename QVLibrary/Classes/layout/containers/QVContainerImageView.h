#pragma once
// An image view built from a dictionary: "filename" names the image, "edgeInsets" (four numbers:
// top, left, bottom, right) the part of it that would stretch, which is kept but not applied.

#include "Platform/UIKit/UIImageView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

class QVContainerImageView : public UIImageView, public QVContainerViewProtocol {
  NS_CLASS(QVContainerImageView, UIImageView)
 public:
  Ref<QVContainerImageView> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  Ref<QVContainerImageView> initWithParent(const Ref<NSObject>& parent) {
    return initWithParentDictionary(parent, nullptr);
  }
  // The common setup, then the image (none for an unsafe name) and the insets.
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;

  UIEdgeInsets contentStretchEdgeInsets() const { return contentStretchEdgeInsets_; }
  void setContentStretchEdgeInsets(UIEdgeInsets insets) { contentStretchEdgeInsets_ = insets; }

 private:
  UIEdgeInsets contentStretchEdgeInsets_;
};
