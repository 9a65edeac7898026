/*
 * Turns touches into control events and runs the actions registered for them. The touch methods
 * update tracking, inside and highlight state, then pass an event mask to sendEvents, which runs
 * each entry sharing a bit with it. State changes also ask for layout and redraw.
 */
#include "Platform/UIKit/UIControl.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIKitSelectorAction.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UIControl);

Ref<UIControl> UIControl::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIControl>();
}

void UIControl::addTargetActionForControlEvents(const Ref<NSObject>& target, Action action, unsigned long events) {
  if (!action || events == 0) return;
  // Whether a target was given is recorded apart, because a weak reference that was never set and
  // one whose target has died both lock to null.
  targets_.push_back({target != nullptr, target, std::move(action), events});
}

void UIControl::addTargetSelectorForControlEvents(const Ref<NSObject>& target, const SEL& selector,
                                                  unsigned long events) {
  auto perform = UIKitSelectorAction(target, selector);
  addTargetActionForControlEvents(
      target, [perform](const Ref<UIControl>& sender, UIEvent*) { perform(sender); }, events);
}

void UIControl::removeTargetForControlEvents(const Ref<NSObject>& target, unsigned long events) {
  for (auto& t : targets_) {
    // Clears only the named events: an entry for touch down and touch up inside (0x41), removed
    // for touch up inside (0x40), stays with 0x01. Entries left with no events are erased below.
    if (!target || (t.hasTarget && t.target.lock() == target)) t.events &= ~events;
  }
  std::erase_if(targets_, [](const Target& t) { return t.events == 0; });
}

bool UIControl::hasActionsForControlEvents(unsigned long events) const {
  for (const auto& t : targets_) {
    if (t.events & events) return true;
  }
  return false;
}

void UIControl::sendActionsForControlEvents(unsigned long events) { sendEvents(events, nullptr); }

void UIControl::sendEvents(unsigned long events, UIEvent* event) {
  // Holds the control alive in case an action drops the last other reference to it.
  auto me = self<UIControl>();
  // Works on a copy, since an action may add or remove targets and so invalidate the iteration.
  // Such changes take effect from the next send.
  auto targets = targets_;
  for (const auto& t : targets) {
    if (!(t.events & events)) continue;
    // Entries made without a target still run; those whose target has died are skipped.
    if (t.hasTarget && !t.target.lock()) continue;
    t.action(me, event);
  }
}

unsigned long UIControl::state() const {
  // The bits combine: disabled and selected together give 2 | 4 = 6.
  unsigned long s = UIControlStateNormal;
  if (highlighted_) s |= UIControlStateHighlighted;
  if (!enabled_) s |= UIControlStateDisabled;
  if (selected_) s |= UIControlStateSelected;
  return s;
}

void UIControl::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) highlighted_ = false;
  setNeedsLayout();
  setNeedsDisplay();
}

void UIControl::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  setNeedsLayout();
  setNeedsDisplay();
}

void UIControl::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  setNeedsLayout();
  setNeedsDisplay();
}

void UIControl::setContentHorizontalAlignment(UIControlContentHorizontalAlignment a) {
  horizontalAlignment_ = a;
  setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(UIControlContentVerticalAlignment a) {
  verticalAlignment_ = a;
  setNeedsLayout();
}

Ref<UIView> UIControl::hitTestWithEvent(CGPoint point, UIEvent* event) {
  // A disabled control swallows nothing: the touch goes to what lies behind.
  if (!enabled_) return nullptr;
  return UIView::hitTestWithEvent(point, event);
}

bool UIControl::isInside(const Ref<UITouch>& touch) const {
  CGPoint p = touch->locationInView(std::const_pointer_cast<UIView>(self<UIView>()));
  // Negative insets enlarge the rectangle: bounds of 100 by 40 at the origin accept x from -70 to
  // 170 and y from -70 to 110.
  return CGRectContainsPoint(CGRectInset(bounds(), -touchSlop, -touchSlop), p);
}

void UIControl::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  if (touches.empty() || !enabled_) return;
  auto keep = self<UIControl>();
  auto touch = touches.front();
  touchInside_ = true;
  // Tracking and highlight are settled before any event goes out, so actions see the pressed
  // state.
  tracking_ = beginTrackingWithTouch(touch, event);
  setHighlighted(true);
  // A second tap sends the repeat event and then the ordinary touch down as well.
  if (touch->tapCount() > 1) sendEvents(UIControlEventTouchDownRepeat, event);
  sendEvents(UIControlEventTouchDown, event);
}

void UIControl::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  if (touches.empty() || !enabled_) return;
  auto keep = self<UIControl>();
  auto touch = touches.front();
  bool wasInside = touchInside_;
  touchInside_ = isInside(touch);
  setHighlighted(touchInside_);
  // Once a subclass answers false, tracking stays off until another touch begins; the drag events
  // go on regardless.
  if (tracking_) tracking_ = continueTrackingWithTouch(touch, event);
  // Crossing the edge sends enter or exit first, then the inside or outside drag event for the
  // same move.
  if (touchInside_ != wasInside)
    sendEvents(touchInside_ ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit, event);
  sendEvents(touchInside_ ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside, event);
}

void UIControl::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  if (touches.empty() || !enabled_) return;
  auto keep = self<UIControl>();
  auto touch = touches.front();
  touchInside_ = isInside(touch);
  if (tracking_) endTrackingWithTouch(touch, event);
  tracking_ = false;
  setHighlighted(false);
  sendEvents(touchInside_ ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside, event);
  // Reset after sending, so that actions can still read isTouchInside().
  touchInside_ = false;
}

void UIControl::touchesCancelled(const UITouchSet&, UIEvent* event) {
  auto keep = self<UIControl>();
  // There is no enabled check here, so a control disabled in mid-touch still has its tracking
  // ended and its state cleared.
  if (tracking_) cancelTrackingWithEvent(event);
  tracking_ = false;
  touchInside_ = false;
  setHighlighted(false);
  sendEvents(UIControlEventTouchCancel, event);
}
