#pragma once
// The round loupe of a long press on an interactive label: the text under the finger at twice
// its size, above the finger while there is room and below it otherwise, with some hysteresis.
// The label's content is drawn once into an image per change of its focus; moving the finger
// only cuts another part out of that image.

#include <cstddef>

#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class HXInteractiveLabel;

class HXMagnifyingGlassView : public UIView, public QVCacheClearingProtocol {
  NS_CLASS(HXMagnifyingGlassView, UIView)
 public:
  Ref<HXMagnifyingGlassView> initWithFrameInteractiveLabelScaleFactor(CGRect frame,
                                                                      const Ref<HXInteractiveLabel>& label,
                                                                      CGFloat scaleFactor);

  // 160 points on a tablet, 100 on a phone.
  static CGFloat minHeight();
  // A square of the larger of minHeight and the scale factor times the label's height.
  CGSize sizeThatFits(CGSize size) const override;
  // Places the loupe's centre for the touch: above the finger, or below it near the top.
  void updateCenterBasedOnInteractiveLabel();

  // The label's content at the scale factor; made when missing. None when no image of that size
  // can be made: the loupe then shows its ring only until the focus changes.
  Ref<UIImage> cacheContentImage();
  void clearCache() override;
  // The part of the image shown, in its pixels.
  CGRect clipRectForDrawing() const;
  CGAffineTransform sourceToDestinationAffineTransform() const;
  void drawRect(CGRect rect) override;

  // 0 not placed yet, 1 above the finger, 2 below.
  int isAboveInteractiveLabel() const { return isAbove_; }
  CGPoint centerInInteractiveLabel() const { return centerInLabel_; }
  void setCenterInInteractiveLabel(CGPoint point) { centerInLabel_ = point; }
  CGFloat scaleFactor() const { return scaleFactor_; }
  Ref<HXInteractiveLabel> interactiveLabel() const { return label_.lock(); }
  // How many content images were made (for the benchmarks).
  std::size_t imagesMade() const { return imagesMade_; }

 private:
  CGFloat screenScale() const;
  int isAbove_ = 0;
  Ref<UIImage> cache_;
  bool imageFailed_ = false;
  Weak<HXInteractiveLabel> label_;
  CGPoint centerInLabel_;
  CGFloat scaleFactor_ = 2;
  std::size_t imagesMade_ = 0;
};
