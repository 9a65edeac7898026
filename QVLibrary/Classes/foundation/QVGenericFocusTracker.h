#pragma once
// A base for keyboard focus handling: no focus, and cursor moves that do nothing.

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class QVGenericFocusTracker : public NSObject {
  NS_CLASS(QVGenericFocusTracker, NSObject)
 public:
  virtual NSRange focusRange() const { return NSMakeRange(NSNotFound, 0); }
  // 2 without a focus, 1 for a focus with length, 0 for an empty one.
  virtual long focusType() const;
  virtual void cursorLeftWithObject(const Ref<NSObject>&) {}
  virtual void cursorRightWithObject(const Ref<NSObject>&) {}
  virtual void cursorUp() {}
  virtual void cursorDown() {}
  virtual void cursorBigLeft() {}
  virtual void cursorBigRight() {}
};
