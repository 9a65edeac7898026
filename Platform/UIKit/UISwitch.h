#pragma once
// An on/off control: a rounded track, green while on and white with a grey rim while off, with a
// white knob at the end of its state. It always has the platform's size, 51 by 31 points, whatever
// frame it is given. A tap toggles it and sends value-changed; setting the state from code sends
// nothing.

#include "Platform/UIKit/UIControl.h"

class UIColor;

class UISwitch : public UIControl {
  NS_CLASS(UISwitch, UIControl)
 public:
  static constexpr CGFloat kWidth = 51;
  static constexpr CGFloat kHeight = 31;

  Ref<UISwitch> init() { return initWithFrame(CGRectZero); }
  // The frame's origin is kept; its size becomes the switch's own.
  Ref<UISwitch> initWithFrame(CGRect frame);

  bool isOn() const { return on_; }
  void setOn(bool on);
  // Animations are instant here.
  void setOnAnimated(bool on, bool animated);
  // The track's colour while on; the platform's green when unset.
  Ref<UIColor> onTintColor() const;
  void setOnTintColor(const Ref<UIColor>& color);

  void setFrame(CGRect frame) override;
  CGSize sizeThatFits(CGSize size) const override;
  void endTrackingWithTouch(const Ref<UITouch>& touch, UIEvent* event) override;
  void drawRect(CGRect rect) override;
  // "switch" and "on" or "off".
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;

 private:
  bool on_ = false;
  Ref<UIColor> onTintColor_;
};
