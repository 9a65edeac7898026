/*
 * Supplies the root class's defaults: a description with name and address, copies that report to
 * stderr and return nil, and archiving that writes and reads nothing.
 */
#include "Platform/Foundation/NSObject.h"

#include <cstdio>

#include "Platform/Foundation/NSCoder.h"

std::string NSObject::description() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, ": %p>", static_cast<const void*>(this));
  return "<" + className() + buffer;
}

Ref<NSObject> NSObject::copy() const {
  std::fprintf(stderr, "-[%s copy]: unrecognized selector\n", className().c_str());
  return nullptr;
}

Ref<NSObject> NSObject::mutableCopy() const {
  std::fprintf(stderr, "-[%s mutableCopy]: unrecognized selector\n", className().c_str());
  return nullptr;
}

void NSObject::encodeWithCoder(NSCoder&) const {}

Ref<NSObject> NSObject::initWithCoder(NSCoder&) { return self<NSObject>(); }

// Identical pointers are equal without asking isEqual, so an override cannot make an object differ
// from itself here.
bool NSObjectsEqual(const NSObject* a, const NSObject* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->isEqual(b);
}
