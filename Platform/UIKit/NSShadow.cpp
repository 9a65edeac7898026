/*
 * Copies a shadow field by field and compares two by value; a copy refers to the same colour
 * object as its source.
 */
#include "Platform/UIKit/NSShadow.h"

#include "Platform/UIKit/UIColor.h"

Ref<NSObject> NSShadow::copy() const {
  auto c = alloc<NSShadow>();
  c->offset_ = offset_;
  c->blurRadius_ = blurRadius_;
  c->color_ = color_;
  return c;
}

bool NSShadow::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const NSShadow*>(other);
  return o && o->offset_ == offset_ && o->blurRadius_ == blurRadius_ && NSObjectsEqual(o->color_, color_);
}
