/*
 * Holds a value between two limits and maps it to a knob position with knobCenter, which hit
 * testing, the start of a drag and drawing share. A drag records its start in
 * beginTrackingWithTouch, sets the value from the total distance in continueTrackingWithTouch and
 * settles the pending event in endTrackingWithTouch. Value-changed is sent only from those
 * tracking steps, not from the setters.
 */
#include "Platform/UIKit/UISlider.h"

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UISlider);

namespace {
// The track is a thin bar across the middle; the knob a white disc with a thin grey rim.
constexpr CGFloat kTrackHeight = 2;
Ref<UIColor> maximumTrackColor() { return UIColor::colorWithRedGreenBlueAlpha(0.72, 0.72, 0.72, 1); }
Ref<UIColor> knobRimColor() { return UIColor::colorWithRedGreenBlueAlpha(0.8, 0.8, 0.8, 1); }
}  // namespace

Ref<UISlider> UISlider::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UISlider>();
}

void UISlider::setUp() {
  UIControl::setUp();
  setOpaque(false);
  setContentMode(UIViewContentModeRedraw);
}

float UISlider::clamped(float value) const {
  // NaN compares false with both limits, so std::clamp would let it through; it becomes the
  // minimum.
  if (std::isnan(value)) return minimumValue_;
  return std::clamp(value, minimumValue_, maximumValue_);
}

void UISlider::setValue(float value) {
  const float kept = clamped(value);
  // Compared after clamping, so asking for 5 when already at a maximum of 1 causes no redraw.
  if (kept == value_) return;
  value_ = kept;
  setNeedsDisplay();
}

void UISlider::setValueAnimated(float value, bool) { setValue(value); }

void UISlider::setMinimumValue(float minimum) {
  minimumValue_ = minimum;
  // The maximum must be raised before the value is clamped, because std::clamp needs its limits in
  // order. In a range of 0 to 1, a new minimum of 2 makes the maximum and the value 2 as well.
  maximumValue_ = std::max(maximumValue_, minimum);
  value_ = clamped(value_);
  setNeedsDisplay();
}

void UISlider::setMaximumValue(float maximum) {
  maximumValue_ = maximum;
  // The mirror case: a maximum set below the minimum pulls the minimum down with it, and the value
  // follows.
  minimumValue_ = std::min(minimumValue_, maximum);
  value_ = clamped(value_);
  setNeedsDisplay();
}

Ref<UIColor> UISlider::minimumTrackTintColor() const {
  return minimumTrackTintColor_ ? minimumTrackTintColor_ : UIButton::defaultTintColor();
}

void UISlider::setMinimumTrackTintColor(const Ref<UIColor>& color) {
  minimumTrackTintColor_ = color;
  setNeedsDisplay();
}

CGPoint UISlider::knobCenter() const {
  const CGSize size = bounds().size;
  const double span = double(maximumValue_) - minimumValue_;
  // Equal limits would divide by zero, so the knob then rests at the left end.
  const double t = span != 0 ? (value_ - minimumValue_) / span : 0;
  // In a width of 224, a quarter of the way gives 12 × 0.75 + 212 × 0.25 = 62.
  return CGPointMake(knobInset * (1 - t) + (size.width - knobInset) * t, size.height / 2);
}

bool UISlider::pointInsideWithEvent(CGPoint point, UIEvent* event) const {
  if (UIControl::pointInsideWithEvent(point, event)) return true;
  const CGPoint knob = knobCenter();
  // In a slider 10 points high the knob reaches 7 points above and below the bounds, and touches
  // there still count.
  return std::hypot(point.x - knob.x, point.y - knob.y) <= knobInset;
}

bool UISlider::beginTrackingWithTouch(const Ref<UITouch>& touch, UIEvent*) {
  // Only a finger on the knob drags it; the track elsewhere does not jump.
  const CGPoint p = touch->locationInView(self<UIView>());
  const CGPoint knob = knobCenter();
  // Only the horizontal distance is tested, and up to twice the knob's radius (24 points) is
  // accepted, which makes the knob easier to catch.
  if (std::abs(p.x - knob.x) > 2 * knobInset) return false;
  dragStartX_ = p.x;
  dragStartValue_ = value_;
  changedWhileDragging_ = false;
  return true;
}

bool UISlider::continueTrackingWithTouch(const Ref<UITouch>& touch, UIEvent*) {
  const CGFloat travel = bounds().size.width - 2 * knobInset;
  // A slider no wider than the knob has no travel; the value stays put, the division below is
  // avoided and tracking goes on.
  if (travel <= 0) return true;
  const CGFloat dx = touch->locationInView(self<UIView>()).x - dragStartX_;
  const float before = value_;
  // Measured from the start of the drag, not the last step, so rounding does not build up and a
  // finger that overshoots an end meets the knob again on its way back. With 200 points of travel
  // over 0 to 1, moving 50 adds 0.25.
  setValue(dragStartValue_ + static_cast<float>(dx / travel * (double(maximumValue_) - minimumValue_)));
  if (value_ != before) {
    // Stays set even if the finger later returns to the starting value, so a slider that is not
    // continuous still sends its one event.
    changedWhileDragging_ = true;
    if (continuous_) sendActionsForControlEvents(UIControlEventValueChanged);
  }
  return true;
}

void UISlider::endTrackingWithTouch(const Ref<UITouch>&, UIEvent*) {
  if (!continuous_ && changedWhileDragging_) sendActionsForControlEvents(UIControlEventValueChanged);
  changedWhileDragging_ = false;
}

std::vector<UIViewScriptText> UISlider::scriptTexts() const {
  return {{"slider", NSNumberText::shortestFloat(value_), nullptr}};
}

void UISlider::drawRect(CGRect) {
  const auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  const CGSize size = bounds().size;
  const CGPoint knob = knobCenter();
  const CGFloat trackY = size.height / 2 - kTrackHeight / 2;
  CGContextSetFillColorWithColor(context, minimumTrackTintColor()->CGColor());
  // The two track parts meet at the knob's centre, where the disc painted last covers the join.
  CGContextFillRect(context, CGRectMake(0, trackY, knob.x, kTrackHeight));
  CGContextSetFillColorWithColor(context, maximumTrackColor()->CGColor());
  CGContextFillRect(context, CGRectMake(knob.x, trackY, size.width - knob.x, kTrackHeight));
  // Half a point smaller all round, so that the one-point rim centred on its edge ends exactly at
  // the knob's radius.
  const CGRect disc =
      CGRectMake(knob.x - knobInset + 0.5, knob.y - knobInset + 0.5, 2 * knobInset - 1, 2 * knobInset - 1);
  CGContextSetFillColorWithColor(context, UIColor::whiteColor()->CGColor());
  CGContextFillEllipseInRect(context, disc);
  CGContextSetStrokeColorWithColor(context, knobRimColor()->CGColor());
  CGContextSetLineWidth(context, 1);
  CGContextStrokeEllipseInRect(context, disc);
}
