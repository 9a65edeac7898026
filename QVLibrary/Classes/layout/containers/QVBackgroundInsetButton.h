#pragma once
// A button built from a dictionary whose background image, stretchable unless "doNotStretch", is
// drawn inset from its bounds by "edgeInsets" ("{top, left, bottom, right}").

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIButton.h"

class QVBackgroundInsetButton : public UIButton {
  NS_CLASS(QVBackgroundInsetButton, UIButton)
 public:
  // A button of the "frame" rectangle (the zero rectangle when missing). An image name that is not
  // a safe resource name gives no image.
  Ref<QVBackgroundInsetButton> initQVWithDictionary(const Ref<NSDictionary>& dictionary);

  // The cap insets that stretch an image of the size from its middle: (height - 1) / 2 at top and
  // bottom and (width - 1) / 2 at the sides, each side cut to a whole number and halved in integers.
  static UIEdgeInsets stretchingCapInsetsForSize(CGSize size);

  CGRect backgroundRectForBounds(CGRect bounds) const override;
  UIEdgeInsets backgroundEdgeInsets() const { return backgroundEdgeInsets_; }
  void setBackgroundEdgeInsets(UIEdgeInsets insets);

 private:
  UIEdgeInsets backgroundEdgeInsets_;
};
