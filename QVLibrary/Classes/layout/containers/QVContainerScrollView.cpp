/*
 * Builds a scroll view from a layout dictionary and decides which touches may start a scroll. The
 * view is the delegate of its own pan recogniser, and refuses it touches that belong to a slider.
 * Children that change size report through qvFrameChanged, which moves the content height.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerScrollView.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIPanGestureRecognizer.h"
#include "Platform/UIKit/UISlider.h"
#include "Platform/UIKit/UITouch.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVContainerScrollView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerScrollView);

Ref<QVContainerScrollView> QVContainerScrollView::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                           const Ref<NSDictionary>& dictionary) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  // Without this the touch test below would not be asked about the pan.
  panGestureRecognizer()->setDelegate(
      std::static_pointer_cast<UIGestureRecognizerDelegate>(self<QVContainerScrollView>()));
  setupWithParentDictionary(parent, dictionary);
  // Content size and offset are read after the setup has made the sub-views, so a "contentSize"
  // given here replaces any height set meanwhile. A later call of setupWithParentDictionary alone
  // does not read them.
  if (dictionary) {
    if (const auto size = dictionary->objectForKey("contentSize"))
      setContentSize(NSString_QVAdditions::qvCGSizeValue(size->description()));
    if (const auto offset = dictionary->objectForKey("contentOffset"))
      setContentOffset(NSString_QVAdditions::qvCGPointValue(offset->description()));
  }
  return self<QVContainerScrollView>();
}

void QVContainerScrollView::setupWithParentDictionary(const Ref<NSObject>& parent,
                                                      const Ref<NSDictionary>& dictionary) {
  QVContainerViewFactory::setupContainerViewWithParentDictionary(self<UIView>(), parent, dictionary);
}

void QVContainerScrollView::qvFrameChanged(const Ref<UIView>& view) {
  if (!view) return;
  // The last view to report decides the height, downwards too: a frame at y 40 with height 300
  // gives 340, and a later one ending at 200 gives 200. The width is kept.
  const CGFloat bottom = CGRectGetMaxY(view->frame());
  if (bottom != contentSize().height) setContentSize(CGSizeMake(contentSize().width, bottom));
}

bool QVContainerScrollView::gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&,
                                                                const Ref<UITouch>& touch) {
  const auto touched = touch ? touch->view() : nullptr;
  if (!touched) return true;
  if (cast<UISlider>(touched)) return false;
  // Only direct subviews are searched; a slider nested deeper does not hold back the pan.
  for (const auto& subview : touched->subviews()) {
    const auto slider = cast<UISlider>(subview);
    if (!slider) continue;
    const CGPoint knob = UISlider_QVAdditions::qv_sliderKnobPoint(slider->value(), slider->minimumValue(),
                                                                  slider->maximumValue(), slider->bounds().size);
    // The touch is taken in the slider's own coordinates, to match a knob point worked out from
    // its bounds size.
    const CGPoint at = touch->locationInView(slider);
    // A touch 30 across and 40 down from the knob is 50 away and stays with the slider. At 36 and
    // 48 it is exactly 60 away, and the pan may have it.
    if (std::hypot(at.x - knob.x, at.y - knob.y) < sliderKnobReach) return false;
  }
  return true;
}
