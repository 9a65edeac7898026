#pragma once
// A control that picks a value between a minimum and a maximum by dragging a round knob along a
// track. The knob's centre runs from 12 points inside one end of the track to 12 points inside the
// other; the track left of the knob is tinted. Dragging the knob changes the value by the distance
// moved and sends value-changed as it goes (continuous, the default) or once when the finger lifts.

#include "Platform/UIKit/UIControl.h"

class UIColor;

class UISlider : public UIControl {
  NS_CLASS(UISlider, UIControl)
 public:
  // The distance from each end of the track to the knob's centre at the extremes, which is also
  // the knob's radius.
  static constexpr CGFloat knobInset = 12;

  Ref<UISlider> initWithFrame(CGRect frame);

  float value() const { return value_; }
  // Kept within the minimum and the maximum; nothing is sent.
  void setValue(float value);
  // Animations are instant here.
  void setValueAnimated(float value, bool animated);
  float minimumValue() const { return minimumValue_; }
  // The value moves inside the new range, and the maximum up to the minimum.
  void setMinimumValue(float minimum);
  float maximumValue() const { return maximumValue_; }
  void setMaximumValue(float maximum);
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; }
  Ref<UIColor> minimumTrackTintColor() const;
  void setMinimumTrackTintColor(const Ref<UIColor>& color);

  // The knob's centre in the bounds: 12 (1 - t) + (width - 12) t across, half the height down, for
  // t the value's place between the minimum and the maximum (0 when they are equal).
  CGPoint knobCenter() const;
  // The bounds and the whole knob, which may reach beyond a thin track.
  bool pointInsideWithEvent(CGPoint point, UIEvent* event) const override;

  bool beginTrackingWithTouch(const Ref<UITouch>& touch, UIEvent* event) override;
  bool continueTrackingWithTouch(const Ref<UITouch>& touch, UIEvent* event) override;
  void endTrackingWithTouch(const Ref<UITouch>& touch, UIEvent* event) override;
  void drawRect(CGRect rect) override;
  // "slider" and the value in its shortest form.
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;

 private:
  float clamped(float value) const;
  float value_ = 0;
  float minimumValue_ = 0;
  float maximumValue_ = 1;
  bool continuous_ = true;
  Ref<UIColor> minimumTrackTintColor_;
  // The drag: where the finger and the value started, and whether the value changed since.
  CGFloat dragStartX_ = 0;
  float dragStartValue_ = 0;
  bool changedWhileDragging_ = false;
};
