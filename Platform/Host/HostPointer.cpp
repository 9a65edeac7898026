/*
 * Turns the pointer calls into touch events passed straight to the application. A press opens a
 * touch, move and release do nothing unless one is open, and cancel closes it and clears the tap
 * sequence.
 */
#include "Platform/Host/HostPointer.h"

#include <cmath>

HostTouchEvent HostPointer::eventAt(HostTouchPhase phase, CGPoint location, double time) const {
  HostTouchEvent event{phase, {{identifier_, location, pinching_ ? 1 : tapCount_}}, time};
  if (pinching_) {
    CGPoint mirror{screen_.width - location.x, screen_.height - location.y};
    event.touches.push_back({identifier_ + 1, mirror, 1});
  }
  return event;
}

void HostPointer::press(CGPoint location, bool pinch, double time) {
  if (pressed_) cancel(time);
  pressed_ = true;
  pinching_ = pinch;
  identifier_ = nextIdentifier_;
  // Each press reserves two identifiers, since a pinch's mirror finger uses identifier_ + 1: the
  // first press has 1 and 2, the next starts at 3.
  nextIdentifier_ += 2;
  if (!pinch) {
    bool again = time - lastTapTime_ <= kMultiTapInterval &&
                 std::hypot(location.x - lastTapLocation_.x, location.y - lastTapLocation_.y) <= kMultiTapDistance;
    tapCount_ = again ? tapCount_ + 1 : 1;
  }
  lastLocation_ = location;
  application_.handleTouches(eventAt(HostTouchPhase::began, location, time));
}

void HostPointer::move(CGPoint location, double time) {
  if (!pressed_ || location == lastLocation_) return;
  lastLocation_ = location;
  application_.handleTouches(eventAt(HostTouchPhase::moved, location, time));
}

void HostPointer::release(CGPoint location, double time) {
  if (!pressed_) return;
  // Sends a last moved event if the pointer is elsewhere than last reported. It must come before
  // pressed_ is cleared, or move would ignore it.
  move(location, time);
  pressed_ = false;
  application_.handleTouches(eventAt(HostTouchPhase::ended, location, time));
  if (!pinching_) {
    lastTapTime_ = time;
    lastTapLocation_ = location;
  }
  pinching_ = false;
}

void HostPointer::cancel(double time) {
  if (!pressed_) return;
  pressed_ = false;
  application_.handleTouches(eventAt(HostTouchPhase::cancelled, lastLocation_, time));
  pinching_ = false;
  tapCount_ = 0;
  lastTapTime_ = -1e9;
}
