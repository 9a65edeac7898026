/*
 * Moves a recognizer through its states and calls its actions on the way. A start from Possible
 * must pass the delegate, the view and the arbiter in setState; a refusal ends in Failed, with no
 * action sent. The touch handlers here record a timestamp, except that cancellation ends the
 * gesture. Locations and counts come from the tracked touches, which reset clears as it returns
 * the state to Possible.
 */
#include "Platform/UIKit/UIGestureRecognizer.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIKitSelectorAction.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"

NS_REGISTER_CLASS(UIGestureRecognizer);

namespace {
UIGestureRecognizer::Scheduler& schedulerSlot() {
  // One slot shared by all recognizers, empty until setScheduler fills it.
  static UIGestureRecognizer::Scheduler scheduler;
  return scheduler;
}
}  // namespace

void UIGestureRecognizer::setScheduler(Scheduler scheduler) { schedulerSlot() = std::move(scheduler); }

Ref<UIGestureRecognizer> UIGestureRecognizer::initWithTargetAction(const Ref<NSObject>& target, Action action) {
  if (!init()) return nullptr;
  addTargetAction(target, std::move(action));
  return self<UIGestureRecognizer>();
}

void UIGestureRecognizer::addTargetAction(const Ref<NSObject>& target, Action action) {
  if (!action) return;
  // The target is held weakly. The flag records that one was given, which tells a target that has
  // since gone from an action that never had one.
  targets_.push_back({target != nullptr, target, std::move(action)});
}

Ref<UIGestureRecognizer> UIGestureRecognizer::initWithTargetSelector(const Ref<NSObject>& target, const SEL& selector) {
  if (!init()) return nullptr;
  addTargetSelector(target, selector);
  return self<UIGestureRecognizer>();
}

void UIGestureRecognizer::addTargetSelector(const Ref<NSObject>& target, const SEL& selector) {
  auto perform = UIKitSelectorAction(target, selector);
  // Wrapping the selector as an ordinary action gives both kinds one list and one way of being
  // sent.
  addTargetAction(target, [perform](const Ref<UIGestureRecognizer>& sender) { perform(sender); });
}

void UIGestureRecognizer::addAction(Action action) {
  if (!action) return;
  targets_.push_back({false, {}, std::move(action)});
}

void UIGestureRecognizer::removeTarget(const Ref<NSObject>& target) {
  // A null target removes every entry, including those added without a target.
  std::erase_if(targets_, [&](const Target& t) { return !target || (t.hasTarget && t.target.lock() == target); });
}

void UIGestureRecognizer::sendActions() {
  auto me = self<UIGestureRecognizer>();
  // Works on a copy because an action may add or remove targets, which would invalidate the loop.
  // An entry removed midway is still called in this round.
  auto targets = targets_;
  for (const auto& t : targets) {
    if (t.hasTarget) {
      // The locked reference keeps the target alive during its action.
      auto target = t.target.lock();
      if (!target) continue;
      t.action(me);
    } else {
      t.action(me);
    }
  }
}

void UIGestureRecognizer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    if (isActive()) {
      // Set directly and sent before reset, so the actions see Cancelled and not Possible.
      state_ = UIGestureRecognizerStateCancelled;
      sendActions();
    }
    reset();
  }
}

void UIGestureRecognizer::setState(UIGestureRecognizerState state) {
  auto me = self<UIGestureRecognizer>();
  bool starting = state_ == UIGestureRecognizerStatePossible &&
                  (state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateRecognized);
  if (starting) {
    auto d = delegate_.lock();
    auto v = view();
    // A missing delegate or view counts as a yes. The arbiter comes last, so it is asked only
    // about recognizers the other two let start.
    bool allowed = (!d || d->gestureRecognizerShouldBegin(me)) && (!v || v->gestureRecognizerShouldBegin(me));
    if (allowed && arbiter_) allowed = arbiter_(me);
    if (!allowed) {
      state_ = UIGestureRecognizerStateFailed;
      return;
    }
  }
  state_ = state;
  // Failing and returning to Possible are silent; other states, Cancelled among them, send the
  // actions.
  if (state == UIGestureRecognizerStateFailed || state == UIGestureRecognizerStatePossible) return;
  sendActions();
}

bool UIGestureRecognizer::canRecognizeSimultaneouslyWith(const Ref<UIGestureRecognizer>& other) {
  auto me = self<UIGestureRecognizer>();
  // One yes from either side is enough, and each delegate is asked with its own recognizer first.
  // Without delegates the answer is no.
  if (auto d = delegate_.lock()) {
    if (d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(me, other)) return true;
  }
  if (auto d = other->delegate_.lock()) {
    if (d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(other, me)) return true;
  }
  return false;
}

void UIGestureRecognizer::setViewInternal(const Ref<UIView>& view) {
  // A move to another view drops the state and touches; setting the same view again leaves a
  // running gesture alone.
  if (view_.lock() != view) reset();
  view_ = view;
}

bool UIGestureRecognizer::shouldReceiveTouch(const Ref<UITouch>& touch) {
  if (!enabled_ || isFinished()) return false;
  if (auto d = delegate_.lock()) return d->gestureRecognizerShouldReceiveTouch(self<UIGestureRecognizer>(), touch);
  return true;
}

void UIGestureRecognizer::addTrackedTouch(const Ref<UITouch>& touch) {
  // A touch listed twice would count double in numberOfTouchesDown and pull locationInView towards
  // it.
  if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) touches_.push_back(touch);
}

void UIGestureRecognizer::removeTrackedTouch(const Ref<UITouch>& touch) { std::erase(touches_, touch); }

NSUInteger UIGestureRecognizer::numberOfTouchesDown() const {
  NSUInteger down = 0;
  for (const auto& t : touches_) {
    // Ended touches stay in the list until removed or reset, so the phase has to be checked.
    if (t->phase() != UITouchPhaseEnded && t->phase() != UITouchPhaseCancelled) ++down;
  }
  return down;
}

bool UIGestureRecognizer::allTouchesEnded() const {
  // True as well when no touch is tracked.
  return std::all_of(touches_.begin(), touches_.end(), [](const Ref<UITouch>& t) {
    return t->phase() == UITouchPhaseEnded || t->phase() == UITouchPhaseCancelled;
  });
}

CGPoint UIGestureRecognizer::locationInView(const Ref<UIView>& view) const {
  // Avoids dividing by zero. Otherwise the answer is the average point: touches at (0, 0) and (10,
  // 20) give (5, 10).
  if (touches_.empty()) return CGPointZero;
  CGPoint sum{0, 0};
  for (const auto& t : touches_) {
    CGPoint p = t->locationInView(view);
    sum.x += p.x;
    sum.y += p.y;
  }
  return CGPointMake(sum.x / touches_.size(), sum.y / touches_.size());
}

CGPoint UIGestureRecognizer::locationOfTouchInView(NSUInteger index, const Ref<UIView>& view) const {
  if (index >= touches_.size()) return CGPointZero;
  return touches_[index]->locationInView(view);
}

void UIGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent*) {
  if (!touches.empty()) lastTimestamp_ = touches.front()->timestamp();
}
void UIGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent*) {
  if (!touches.empty()) lastTimestamp_ = touches.front()->timestamp();
}
void UIGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent*) {
  if (!touches.empty()) lastTimestamp_ = touches.front()->timestamp();
}
void UIGestureRecognizer::touchesCancelled(const UITouchSet&, UIEvent*) {
  // A running gesture tells its actions of the cancellation, one that has not begun fails
  // silently, and any other state is left as it is.
  if (isActive()) {
    setState(UIGestureRecognizerStateCancelled);
  } else if (state_ == UIGestureRecognizerStatePossible) {
    setState(UIGestureRecognizerStateFailed);
  }
}

void UIGestureRecognizer::reset() {
  state_ = UIGestureRecognizerStatePossible;
  touches_.clear();
}

void UIGestureRecognizer::scheduleCheckAfter(double delay, double now) {
  if (!schedulerSlot()) return;
  // Held weakly, so a waiting check does not keep the recognizer alive. Reset does not call it
  // off, so timeAdvancedTo may arrive in a later state.
  Weak<UIGestureRecognizer> weak = self<UIGestureRecognizer>();
  // The check is given the planned time, not a clock reading: now 10 and delay 0.5 give 10.5.
  double when = now + delay;
  schedulerSlot()(delay, [weak, when] {
    if (auto r = weak.lock()) r->timeAdvancedTo(when);
  });
}
