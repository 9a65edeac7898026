/*
 * Classifies whatever range the virtual focusRange returns, so overriding that method alone also
 * changes the focus type.
 */
#include "QVLibrary/Classes/foundation/QVGenericFocusTracker.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVGenericFocusTracker);

long QVGenericFocusTracker::focusType() const {
  NSRange r = focusRange();
  if (static_cast<NSInteger>(r.location) == NSNotFound && r.length == 0) return 2;
  return r.length != 0 ? 1 : 0;
}
