#pragma once
// A view that turns touches into control events (touch down, touch up inside, value changed, ...)
// and sends them to its targets; it tracks whether the finger is still on it and shows that as
// highlighting.

#include <functional>
#include <vector>

#include "Platform/UIKit/UIView.h"

enum UIControlEvents : unsigned long {
  UIControlEventTouchDown = 1 << 0,
  UIControlEventTouchDownRepeat = 1 << 1,
  UIControlEventTouchDragInside = 1 << 2,
  UIControlEventTouchDragOutside = 1 << 3,
  UIControlEventTouchDragEnter = 1 << 4,
  UIControlEventTouchDragExit = 1 << 5,
  UIControlEventTouchUpInside = 1 << 6,
  UIControlEventTouchUpOutside = 1 << 7,
  UIControlEventTouchCancel = 1 << 8,
  UIControlEventValueChanged = 1 << 12,
  UIControlEventEditingDidBegin = 1 << 16,
  UIControlEventEditingChanged = 1 << 17,
  UIControlEventEditingDidEnd = 1 << 18,
  UIControlEventEditingDidEndOnExit = 1 << 19,
  UIControlEventAllTouchEvents = 0x00000FFF,
  UIControlEventAllEvents = 0xFFFFFFFF,
};

enum UIControlState : unsigned long {
  UIControlStateNormal = 0,
  UIControlStateHighlighted = 1 << 0,
  UIControlStateDisabled = 1 << 1,
  UIControlStateSelected = 1 << 2,
};

enum UIControlContentHorizontalAlignment : long {
  UIControlContentHorizontalAlignmentCenter = 0,
  UIControlContentHorizontalAlignmentLeft = 1,
  UIControlContentHorizontalAlignmentRight = 2,
  UIControlContentHorizontalAlignmentFill = 3,
};

enum UIControlContentVerticalAlignment : long {
  UIControlContentVerticalAlignmentCenter = 0,
  UIControlContentVerticalAlignmentTop = 1,
  UIControlContentVerticalAlignmentBottom = 2,
  UIControlContentVerticalAlignmentFill = 3,
};

class UIControl : public UIView {
  NS_CLASS(UIControl, UIView)
 public:
  using Action = std::function<void(const Ref<UIControl>& sender, UIEvent* event)>;

  Ref<UIControl> initWithFrame(CGRect frame);

  // The action runs while the target lives; the control holds the target weakly.
  void addTargetActionForControlEvents(const Ref<NSObject>& target, Action action, unsigned long events);
  // The target's registered action of that name, with the control when the name ends in ":".
  void addTargetSelectorForControlEvents(const Ref<NSObject>& target, const SEL& selector, unsigned long events);
  // Removes every action of the target for those events (every target when nil).
  void removeTargetForControlEvents(const Ref<NSObject>& target, unsigned long events);
  void sendActionsForControlEvents(unsigned long events);
  bool hasActionsForControlEvents(unsigned long events) const;

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);
  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }
  unsigned long state() const;
  UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
  void setContentHorizontalAlignment(UIControlContentHorizontalAlignment a);
  UIControlContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
  void setContentVerticalAlignment(UIControlContentVerticalAlignment a);

  // Tracking, for subclasses: answer false from begin or continue to stop tracking.
  virtual bool beginTrackingWithTouch(const Ref<UITouch>&, UIEvent*) { return true; }
  virtual bool continueTrackingWithTouch(const Ref<UITouch>&, UIEvent*) { return true; }
  virtual void endTrackingWithTouch(const Ref<UITouch>&, UIEvent*) {}
  virtual void cancelTrackingWithEvent(UIEvent*) {}

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;
  Ref<UIView> hitTestWithEvent(CGPoint point, UIEvent* event) override;

  // A finger still counts as inside within this distance of the bounds.
  static constexpr CGFloat touchSlop = 70;

 private:
  void sendEvents(unsigned long events, UIEvent* event);
  bool isInside(const Ref<UITouch>& touch) const;
  struct Target {
    bool hasTarget = false;
    Weak<NSObject> target;
    Action action;
    unsigned long events = 0;
  };
  std::vector<Target> targets_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
  UIControlContentHorizontalAlignment horizontalAlignment_ = UIControlContentHorizontalAlignmentCenter;
  UIControlContentVerticalAlignment verticalAlignment_ = UIControlContentVerticalAlignmentCenter;
};
