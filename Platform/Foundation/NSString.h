#pragma once
// Immutable and mutable text objects. The text is UTF-8 inside; every length, index and range is in
// UTF-16 code units, as the platform counts. An index or range outside the text is reported to
// standard error and clamped to the text, never undefined.

#include <string>
#include <string_view>

#include "Platform/Foundation/NSComparisonResult.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/Foundation/NSStringUTF16.h"

class NSArray;
class NSMutableString;
using unichar = NSStringUTF16::unichar;

class NSString : public NSObject {
  NS_CLASS(NSString, NSObject)
 public:
  NSString() = default;
  explicit NSString(std::string text) { assign(std::move(text)); }

  static Ref<NSString> stringWithString(const std::string& text) { return alloc<NSString>(text); }
  static Ref<NSString> stringWithUTF8String(const char* text) { return alloc<NSString>(text ? text : ""); }
  static Ref<NSString> stringWithCharacter(unichar unit);
  template <class... Args>
  static Ref<NSString> stringWithFormat(std::string_view format, const Args&... args) {
    return alloc<NSString>(NSStringWithFormat(format, args...));
  }
  // Reads a UTF-8 text file; nil when it cannot be read.
  static Ref<NSString> stringWithContentsOfFile(const std::string& path);

  Ref<NSString> init() { return initWithString(""); }
  Ref<NSString> initWithString(const std::string& text);

  const std::string& string() const { return text_; }
  const char* UTF8String() const { return text_.c_str(); }

  NSUInteger length() const { return length_; }
  // The unit at the index; 0 (after a report) past the end.
  unichar characterAtIndex(NSUInteger index) const;
  Ref<NSString> substringWithRange(NSRange range) const;
  Ref<NSString> substringFromIndex(NSUInteger index) const;
  Ref<NSString> substringToIndex(NSUInteger index) const;

  bool isEqualToString(std::string_view other) const { return text_ == other; }
  bool isEqualToString(const Ref<NSString>& other) const { return other && text_ == other->text_; }
  bool hasPrefix(std::string_view prefix) const { return std::string_view(text_).starts_with(prefix); }
  bool hasSuffix(std::string_view suffix) const { return std::string_view(text_).ends_with(suffix); }
  // The first occurrence; {NSNotFound, 0} when there is none or the searched text is empty.
  NSRange rangeOfString(std::string_view needle) const;
  bool containsString(std::string_view needle) const {
    return !needle.empty() && text_.find(needle) != std::string::npos;
  }
  // Ordering by code point.
  NSComparisonResult compare(const Ref<NSString>& other) const;
  NSComparisonResult compare(std::string_view other) const;

  // An array of NSString; an empty separator gives the whole text as the one component.
  Ref<NSArray> componentsSeparatedByString(std::string_view separator) const;
  Ref<NSString> stringByAppendingString(std::string_view tail) const;
  template <class... Args>
  Ref<NSString> stringByAppendingFormat(std::string_view format, const Args&... args) const {
    return stringByAppendingString(NSStringWithFormat(format, args...));
  }
  Ref<NSString> stringByReplacingOccurrencesOfStringWithString(std::string_view target,
                                                               std::string_view replacement) const;

  // Numbers from the leading part of the text, in the C locale; integers saturate.
  int intValue() const;
  NSInteger integerValue() const;
  long long longLongValue() const;
  double doubleValue() const;
  float floatValue() const;
  bool boolValue() const;

  // Case mapping of the whole Unicode range, independent of the user's locale.
  Ref<NSString> lowercaseString() const;
  Ref<NSString> uppercaseString() const;

  std::string description() const override { return text_; }
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  // The hash of a string with this text, for looking a text up without boxing it.
  static std::size_t hashOfText(std::string_view text);
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  void assign(std::string text);
  // The range clamped to the text, reported when it had to be.
  NSRange clampedRange(NSRange range, const char* operation) const;

 private:
  std::string text_;
  NSUInteger length_ = 0;
  bool ascii_ = true;  // then indexes are byte offsets, and indexing needs no walk
};

class NSMutableString : public NSString {
  NS_CLASS(NSMutableString, NSString)
 public:
  NSMutableString() = default;
  explicit NSMutableString(std::string text) : NSString(std::move(text)) {}

  static Ref<NSMutableString> stringWithString(const std::string& text) { return alloc<NSMutableString>(text); }
  static Ref<NSMutableString> stringWithCapacity(NSUInteger) { return alloc<NSMutableString>(); }
  template <class... Args>
  static Ref<NSMutableString> stringWithFormat(std::string_view format, const Args&... args) {
    return alloc<NSMutableString>(NSStringWithFormat(format, args...));
  }

  void appendString(std::string_view tail);
  template <class... Args>
  void appendFormat(std::string_view format, const Args&... args) {
    appendString(NSStringWithFormat(format, args...));
  }
  void insertStringAtIndex(std::string_view text, NSUInteger index);
  void deleteCharactersInRange(NSRange range);
  void setString(std::string_view text) { assign(std::string(text)); }
  void replaceCharactersInRangeWithString(NSRange range, std::string_view text);

  Ref<NSObject> copy() const override;
};

// Equality of two optional strings: both nil, or both with the same text.
inline bool NSStringsEqual(const Ref<NSString>& a, const Ref<NSString>& b) {
  return a == b || (a && b && a->string() == b->string());
}
