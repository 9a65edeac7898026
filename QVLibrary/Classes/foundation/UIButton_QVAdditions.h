#pragma once
// Buttons, images, sliders and gesture recognisers: a button made inside a parent and sized by its
// title, cropping and saving images, a slider's knob position, cancelling a recognition.

#include <string>

#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIGestureRecognizer.h"
#include "Platform/UIKit/UIImage.h"

namespace UIButton_QVAdditions {
// A custom button of the class T added to the parent.
template <class T = UIButton>
Ref<T> buttonWithParent(const Ref<UIView>& parent) {
  auto button = alloc<T>();
  button->initWithFrame(CGRectZero);
  if (parent) parent->addSubview(button);
  return button;
}
// The title's one-line size in its font with room around it: width int(1.2p + 10) + w, height
// int(0.4p + 6) + h for a font of p points.
CGSize qvSizeThatFits(const Ref<UIButton>& button);
void qvSizeToFit(const Ref<UIButton>& button);
}  // namespace UIButton_QVAdditions

namespace UIImage_QVAdditions {
// The part inside the rectangle (in points), at the image's scale; none when they do not meet.
Ref<UIImage> qvCropToRect(const Ref<UIImage>& image, CGRect rect);
// A resizable copy with those caps whose middle stretches (rather than tiles).
Ref<UIImage> qvResizableImageWithCapInsets(const Ref<UIImage>& image, UIEdgeInsets insets);
// A development aid: the image as PNG in the screenshots folder ($ORBITRIX_SCREENSHOTS, else a
// folder in the temporary directory) under the first free name of name.png, name2.png, ...
// Answers the path written, or empty on failure.
std::string qvWriteToDesktop(const Ref<UIImage>& image, const std::string& name);
}  // namespace UIImage_QVAdditions

namespace UISlider_QVAdditions {
// The distance from each end of the track to the knob's centre at the extremes.
inline constexpr CGFloat qv_sliderKnobOffset = 12;
// The knob's centre in a slider's bounds; a slider whose maximum equals its minimum has its knob
// at the start.
CGPoint qv_sliderKnobPoint(double value, double minimum, double maximum, CGSize boundsSize);
}  // namespace UISlider_QVAdditions

namespace UIGestureRecognizer_QVAdditions {
// Disables and re-enables the recogniser, which cancels a recognition in progress.
void qvCancel(const Ref<UIGestureRecognizer>& recognizer);
}  // namespace UIGestureRecognizer_QVAdditions
