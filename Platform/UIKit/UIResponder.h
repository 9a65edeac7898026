#pragma once
// The responder chain: an object that can take touches, handing what it does not handle to the
// next responder.

#include <vector>

#include "Platform/Foundation/NSObject.h"

class UITouch;
class UIEvent;
using UITouchSet = std::vector<Ref<UITouch>>;

// What kind of motion a motion event reports.
enum UIEventSubtype : long { UIEventSubtypeNone = 0, UIEventSubtypeMotionShake = 1 };

class UIResponder : public NSObject {
  NS_CLASS(UIResponder, NSObject)
 public:
  virtual Ref<UIResponder> nextResponder() const { return nullptr; }

  // By default each passes the touches on along the chain.
  virtual void touchesBegan(const UITouchSet& touches, UIEvent* event);
  virtual void touchesMoved(const UITouchSet& touches, UIEvent* event);
  virtual void touchesEnded(const UITouchSet& touches, UIEvent* event);
  virtual void touchesCancelled(const UITouchSet& touches, UIEvent* event);
  // Motion (a shaken device) goes to the first responder; by default each passes it on too.
  virtual void motionBegan(UIEventSubtype motion, UIEvent* event);
  virtual void motionEnded(UIEventSubtype motion, UIEvent* event);
  virtual void motionCancelled(UIEventSubtype motion, UIEvent* event);

  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder();
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;
  static Ref<UIResponder> currentFirstResponder();
};
