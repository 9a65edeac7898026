#pragma once
// The keyed coder that objects write themselves to and read themselves from. NSKeyedArchiver and
// NSKeyedUnarchiver implement it. Reading tolerates missing keys: a missing or wrongly typed value
// reads as nil, 0, NO or 0.0.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/NSObject.h"

class NSCoder : public NSObject {
  NS_CLASS(NSCoder, NSObject)
 public:
  virtual bool allowsKeyedCoding() const { return true; }

  // Writing.
  virtual void encodeObjectForKey(const Ref<NSObject>& object, std::string_view key);
  virtual void encodeBoolForKey(bool value, std::string_view key);
  virtual void encodeIntForKey(int value, std::string_view key);
  virtual void encodeInt32ForKey(int32_t value, std::string_view key);
  virtual void encodeInt64ForKey(int64_t value, std::string_view key);
  virtual void encodeIntegerForKey(NSInteger value, std::string_view key);
  virtual void encodeDoubleForKey(double value, std::string_view key);
  virtual void encodeFloatForKey(float value, std::string_view key);
  // A string written as an NSString object would be, without making one (the archiver writes
  // tens of thousands of token texts).
  virtual void encodeStringForKey(std::string_view text, std::string_view key);
  // Weak references are written as conditional objects: only when something else writes them too.
  virtual void encodeConditionalObjectForKey(const Ref<NSObject>& object, std::string_view key);

  // Reading.
  virtual bool containsValueForKey(std::string_view key) const;
  virtual Ref<NSObject> decodeObjectForKey(std::string_view key);
  virtual bool decodeBoolForKey(std::string_view key);
  virtual int decodeIntForKey(std::string_view key);
  virtual int32_t decodeInt32ForKey(std::string_view key);
  virtual int64_t decodeInt64ForKey(std::string_view key);
  virtual NSInteger decodeIntegerForKey(std::string_view key);
  virtual double decodeDoubleForKey(std::string_view key);
  virtual float decodeFloatForKey(std::string_view key);

  // A decoded object of the wanted class, or nil when it is missing or of another class.
  template <class T>
  Ref<T> decodeObjectOfClassForKey(std::string_view key) {
    return std::dynamic_pointer_cast<T>(decodeObjectForKey(key));
  }
};
