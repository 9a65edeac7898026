#pragma once
// The one null object, which marks an empty slot in collections, where nil cannot be stored.

#include "Platform/Foundation/NSObject.h"

class NSNull : public NSObject {
  NS_CLASS(NSNull, NSObject)
 public:
  static Ref<NSNull> null();

  std::string description() const override { return "<null>"; }
  bool isEqual(const NSObject* other) const override { return dynamic_cast<const NSNull*>(other) != nullptr; }
  std::size_t hash() const override { return 0x6e756c6c; }
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return null(); }
};

// Whether the object is nil or the null object.
inline bool NSIsNullOrNil(const NSObject* object) { return !object || dynamic_cast<const NSNull*>(object); }
inline bool NSIsNullOrNil(const Ref<NSObject>& object) { return NSIsNullOrNil(object.get()); }
