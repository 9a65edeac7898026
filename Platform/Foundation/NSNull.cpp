/*
 * Creates the shared null object once, on first use.
 */
#include "Platform/Foundation/NSNull.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(NSNull);

Ref<NSNull> NSNull::null() {
  static const Ref<NSNull> instance = alloc<NSNull>();
  return instance;
}
