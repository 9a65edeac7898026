#pragma once
// A boxed number: a signed or unsigned integer, a float, a double or a boolean. Numbers of different
// kinds compare by value (3 equals 3.0 and YES equals 1), and equal numbers hash alike, so that they
// serve as dictionary keys. Conversions to narrower integers saturate; NaN converts to 0.

#include <string>

#include "Platform/Foundation/NSComparisonResult.h"
#include "Platform/Foundation/NSObject.h"

class NSNumber : public NSObject {
  NS_CLASS(NSNumber, NSObject)
 public:
  enum class Kind { Bool, Signed, Unsigned, Float, Double };

  NSNumber() = default;

  static Ref<NSNumber> numberWithBool(bool value);
  static Ref<NSNumber> numberWithChar(char value);
  static Ref<NSNumber> numberWithShort(short value);
  static Ref<NSNumber> numberWithInt(int value);
  static Ref<NSNumber> numberWithInteger(NSInteger value);
  static Ref<NSNumber> numberWithLongLong(long long value);
  static Ref<NSNumber> numberWithUnsignedInt(unsigned value);
  static Ref<NSNumber> numberWithUnsignedInteger(NSUInteger value);
  static Ref<NSNumber> numberWithUnsignedLongLong(unsigned long long value);
  static Ref<NSNumber> numberWithFloat(float value);
  static Ref<NSNumber> numberWithDouble(double value);

  Kind kind() const { return kind_; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isFloatingPoint() const { return kind_ == Kind::Float || kind_ == Kind::Double; }
  // The platform's type encoding of the boxed value: "c" (booleans and chars), "s", "i", "q", "I",
  // "Q", "f" or "d".
  const char* objCType() const { return type_; }

  bool boolValue() const;
  char charValue() const;
  int intValue() const;
  NSInteger integerValue() const;
  long long longLongValue() const;
  unsigned unsignedIntValue() const;
  NSUInteger unsignedIntegerValue() const;
  unsigned long long unsignedLongLongValue() const;
  float floatValue() const;
  double doubleValue() const;

  // NaN sorts below every other number and equals NaN.
  NSComparisonResult compare(const Ref<NSNumber>& other) const;
  NSComparisonResult compare(const NSNumber& other) const;
  bool isEqualToNumber(const Ref<NSNumber>& other) const { return other && compare(*other) == NSOrderedSame; }

  // Integers "%lld" (or "%llu"), booleans "1" and "0", floating point in the shortest text that
  // reads back ("0.1", "3", "1e+100", "-inf", "nan").
  std::string description() const override;
  std::string stringValue() const { return description(); }
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(shared_from_this()); }

 private:
  static Ref<NSNumber> make(Kind kind, const char* type, long long s, unsigned long long u, double d);

  Kind kind_ = Kind::Signed;
  const char* type_ = "i";
  long long signed_ = 0;
  unsigned long long unsigned_ = 0;
  double double_ = 0;  // floats are kept widened; the value is exactly the float's
};
