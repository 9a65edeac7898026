#pragma once
// The interactive label's cursor: a blue bar that blinks every half second while its state is 1
// or 2 and hides in state 0. Its timer holds it weakly, and stops when the bar leaves its window;
// the next cursor update starts it again.

#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UIView.h"

class HXCursorView : public UIView {
  NS_CLASS(HXCursorView, UIView)
 public:
  static constexpr double kBlinkInterval = 0.5;

  Ref<HXCursorView> initWithFrame(CGRect frame);

  // 0 hidden, 1 and 2 blinking.
  int cursorState() const { return cursorState_; }
  // A new state needs an update; the same state changes nothing.
  void setCursorState(int state);
  bool updateNeeded() const { return updateNeeded_; }
  void setUpdateNeeded(bool needed) { updateNeeded_ = needed; }
  // Once after each change: starts the blinking with the bar shown, or stops it and hides the bar.
  void updateAll();
  void startBlinkTimer();
  void stopBlinkTimer();
  void blinkTimerFired(const Ref<NSTimer>& timer);
  Ref<NSTimer> blinkTimer() const { return blinkTimer_; }

  void willMoveToWindow(const Ref<UIWindow>& window) override;

 private:
  int cursorState_ = 0;
  Ref<NSTimer> blinkTimer_;
  bool updateNeeded_ = true;
};
