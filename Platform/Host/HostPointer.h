#pragma once
// Turns one pointer (a mouse, or a script's taps and drags) into touches: a press, its drags and
// its release are one touch; a press with the pinch modifier makes two touches, the pointer and
// its mirror image about the screen's centre, so that dragging pinches about the centre. Taps in
// quick succession near one another count up.

#include "Platform/Host/HostApplication.h"

class HostPointer {
 public:
  // Taps closer than this in time (seconds) and space (points) count as one sequence.
  static constexpr double kMultiTapInterval = 0.35;
  static constexpr CGFloat kMultiTapDistance = 20;

  HostPointer(HostApplication& application, CGSize screen) : application_(application), screen_(screen) {}

  void press(CGPoint location, bool pinch, double time);
  void move(CGPoint location, double time);
  void release(CGPoint location, double time);
  // Ends the touch without its action (the window lost the focus, the host stops).
  void cancel(double time);
  bool isPressed() const { return pressed_; }

 private:
  HostTouchEvent eventAt(HostTouchPhase phase, CGPoint location, double time) const;

  HostApplication& application_;
  CGSize screen_;
  bool pressed_ = false;
  bool pinching_ = false;
  long nextIdentifier_ = 1;
  long identifier_ = 0;
  int tapCount_ = 0;
  CGPoint lastLocation_;
  CGPoint lastTapLocation_;
  double lastTapTime_ = -1e9;
};
