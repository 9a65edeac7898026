#pragma once
// A boxed geometry value or range, for the untyped places (dictionaries, key-value coding) that
// carry them. Two values are equal when they box the same kind with equal fields.

#include <string>
#include <variant>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class NSValue : public NSObject {
  NS_CLASS(NSValue, NSObject)
 public:
  static Ref<NSValue> valueWithCGPoint(CGPoint point) { return make(point); }
  static Ref<NSValue> valueWithCGSize(CGSize size) { return make(size); }
  static Ref<NSValue> valueWithCGRect(CGRect rect) { return make(rect); }
  static Ref<NSValue> valueWithCGAffineTransform(CGAffineTransform transform) { return make(transform); }
  static Ref<NSValue> valueWithRange(NSRange range) { return make(range); }

  // Each answers its zero value (after a report) when the box holds another kind.
  CGPoint CGPointValue() const { return get<CGPoint>("CGPointValue"); }
  CGSize CGSizeValue() const { return get<CGSize>("CGSizeValue"); }
  CGRect CGRectValue() const { return get<CGRect>("CGRectValue"); }
  CGAffineTransform CGAffineTransformValue() const { return get<CGAffineTransform>("CGAffineTransformValue"); }
  NSRange rangeValue() const { return get<NSRange>("rangeValue"); }

  // The platform's type encoding, such as "{CGPoint=dd}".
  const char* objCType() const;
  template <class T>
  bool holds() const {
    return std::holds_alternative<T>(value_);
  }

  // "NSPoint: {1, 2}", "NSSize: {3, 4}", "NSRect: {{1, 2}, {3, 4}}",
  // "CGAffineTransform: {{1, 0, 0, 1}, {0, 0}}", "NSRange: {0, 5}"
  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  bool isEqualToValue(const Ref<NSValue>& other) const { return other && isEqual(other.get()); }
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(shared_from_this()); }

  // Archived with its kind under "NS.special"; a range as the platform's archives hold it
  // ("NS.rangeval.location", "NS.rangeval.length"), the geometry kinds as their fields. A kind
  // that is not known decodes to nil.
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  using Stored = std::variant<CGPoint, CGSize, CGRect, CGAffineTransform, NSRange>;
  static Ref<NSValue> make(Stored value) {
    auto box = alloc<NSValue>();
    box->value_ = value;
    return box;
  }
  template <class T>
  T get(const char* operation) const {
    if (const T* held = std::get_if<T>(&value_)) return *held;
    report(operation);
    return T{};
  }
  void report(const char* operation) const;

  Stored value_;
};
