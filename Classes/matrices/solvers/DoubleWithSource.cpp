/*
 * Keeps one number together with a flag for its source; −1 itself marks the number as missing, so
 * passing −1 to a setter makes the measure unknown.
 */
#include "Classes/matrices/solvers/DoubleWithSource.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"

NS_REGISTER_CLASS(DoubleWithSource);

Ref<DoubleWithSource> DoubleWithSource::init() {
  super::init();
  return self<DoubleWithSource>();
}

void DoubleWithSource::setEntered(double value) {
  x_ = value;
  isEntered_ = true;
}

void DoubleWithSource::setCalculated(double value) {
  // A typed value blocks the store. A typed −1 does not, because isKnown() is false for it, and
  // the measure then counts as calculated.
  if (isKnown() && isEntered_) return;
  x_ = value;
  isEntered_ = false;
}

void DoubleWithSource::reset() {
  x_ = -1;
  isEntered_ = false;
}

void DoubleWithSource::resetIfCalculated() {
  if (!isEntered_) x_ = -1;
}

std::string DoubleWithSource::stringValue() const { return isKnown() ? NSStringWithFormat("%g", x_) : ""; }

Ref<NSObject> DoubleWithSource::copy() const {
  auto twin = alloc<DoubleWithSource>()->init();
  twin->x_ = x_;
  twin->isEntered_ = isEntered_;
  return twin;
}
