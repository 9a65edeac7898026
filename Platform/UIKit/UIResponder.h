#pragma once
// The responder chain: an object that can take touches, handing what it does not handle to the
// next responder.

#include <vector>

#include "Platform/Foundation/NSObject.h"

class UITouch;
class UIEvent;
using UITouchSet = std::vector<Ref<UITouch>>;

class UIResponder : public NSObject {
  NS_CLASS(UIResponder, NSObject)
 public:
  virtual Ref<UIResponder> nextResponder() const { return nullptr; }

  // By default each passes the touches on along the chain.
  virtual void touchesBegan(const UITouchSet& touches, UIEvent* event);
  virtual void touchesMoved(const UITouchSet& touches, UIEvent* event);
  virtual void touchesEnded(const UITouchSet& touches, UIEvent* event);
  virtual void touchesCancelled(const UITouchSet& touches, UIEvent* event);

  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder();
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;
  static Ref<UIResponder> currentFirstResponder();
};
