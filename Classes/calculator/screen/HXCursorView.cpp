/*
 * Turns a cursor state into a blinking or hidden bar. Setting a state only records it and marks an
 * update as needed; updateAll then acts on it once, starting or stopping the repeating timer that
 * flips the bar's visibility.
 */
#include "Classes/calculator/screen/HXCursorView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(HXCursorView);

Ref<HXCursorView> HXCursorView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::colorWithRedGreenBlueAlpha(0.26, 0.43, 0.95, 1));
  // Touches on the bar go through to the view beneath it.
  setUserInteractionEnabled(false);
  return self<HXCursorView>();
}

void HXCursorView::setCursorState(int state) {
  if (state == cursorState_) return;
  cursorState_ = state;
  updateNeeded_ = true;
}

void HXCursorView::updateAll() {
  if (!updateNeeded_) return;
  updateNeeded_ = false;
  if (cursorState_ == 1 || cursorState_ == 2) {
    startBlinkTimer();
    setHidden(false);
  } else if (cursorState_ == 0) {
    stopBlinkTimer();
    setHidden(true);
  }
}

void HXCursorView::startBlinkTimer() {
  // Ends a running timer first, so that two never flip the bar at once and the interval starts
  // anew.
  stopBlinkTimer();
  blinkTimer_ = NSTimer::scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(
      kBlinkInterval, self<HXCursorView>(), &HXCursorView::blinkTimerFired, nullptr, true);
}

void HXCursorView::stopBlinkTimer() {
  // The run loop holds a scheduled timer too, so dropping the reference alone would not stop it.
  if (blinkTimer_) blinkTimer_->invalidate();
  blinkTimer_.reset();
}

void HXCursorView::blinkTimerFired(const Ref<NSTimer>&) { setHidden(!isHidden()); }

void HXCursorView::willMoveToWindow(const Ref<UIWindow>& window) {
  UIView::willMoveToWindow(window);
  if (!window) stopBlinkTimer();
}
