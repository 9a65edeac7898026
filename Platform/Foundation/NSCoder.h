#pragma once
// The keyed coder that objects write themselves to and read themselves from. NSKeyedArchiver and
// NSKeyedUnarchiver implement it. Reading tolerates missing keys: a missing or wrongly typed value
// reads as nil, 0, NO or 0.0.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSObject.h"

class NSCoder : public NSObject {
  NS_CLASS(NSCoder, NSObject)

  virtual bool allowsKeyedCoding() const { return true; }

  // Writing.
  virtual void encodeObjectForKey(const Ref<NSObject>& object, const std::string& key);
  virtual void encodeBoolForKey(bool value, const std::string& key);
  virtual void encodeIntForKey(int value, const std::string& key);
  virtual void encodeInt32ForKey(int32_t value, const std::string& key);
  virtual void encodeInt64ForKey(int64_t value, const std::string& key);
  virtual void encodeIntegerForKey(NSInteger value, const std::string& key);
  virtual void encodeDoubleForKey(double value, const std::string& key);
  virtual void encodeFloatForKey(float value, const std::string& key);
  // Weak references are written as conditional objects: only when something else writes them too.
  virtual void encodeConditionalObjectForKey(const Ref<NSObject>& object, const std::string& key);

  // Reading.
  virtual bool containsValueForKey(const std::string& key) const;
  virtual Ref<NSObject> decodeObjectForKey(const std::string& key);
  virtual bool decodeBoolForKey(const std::string& key);
  virtual int decodeIntForKey(const std::string& key);
  virtual int32_t decodeInt32ForKey(const std::string& key);
  virtual int64_t decodeInt64ForKey(const std::string& key);
  virtual NSInteger decodeIntegerForKey(const std::string& key);
  virtual double decodeDoubleForKey(const std::string& key);
  virtual float decodeFloatForKey(const std::string& key);

  // A decoded object of the wanted class, or nil when it is missing or of another class.
  template <class T>
  Ref<T> decodeObjectOfClassForKey(const std::string& key) {
    return std::dynamic_pointer_cast<T>(decodeObjectForKey(key));
  }
};
