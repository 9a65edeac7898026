/*
 * Holds text as UTF-8 bytes but answers in UTF-16 units, so operations choose between direct byte
 * indexing for ASCII text and the NSStringUTF16 helpers for the rest. Text changes pass through
 * assign, which refreshes the cached length and ASCII flag that the other methods rely on. Caller
 * ranges go through clampedRange before they are used. Searching and comparing work on the raw
 * bytes, and mutable edits build a complete new text before handing it to assign.
 */
#include "Platform/Foundation/NSString.h"

#include <unicode/ucasemap.h>

#include <cstdio>
#include <functional>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"

NS_REGISTER_CLASS(NSString);
NS_REGISTER_CLASS(NSMutableString);

namespace {

using CaseMapper = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

// Returns the source text with its case unchanged if ICU cannot be opened or the mapping fails.
std::string mapCase(const std::string& text, CaseMapper mapper) {
  const std::string source = NSStringUTF16::validUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  UCaseMap* map = ucasemap_open("", 0, &status);  // the root locale: no user-dependent mappings
  if (U_FAILURE(status)) return source;
  // Case mapping can lengthen text, so the first buffer has spare room: 10 source bytes get 19. If
  // that is too small, ICU reports the length it needs and the second attempt uses it.
  std::string result(source.size() + source.size() / 2 + 4, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // ICU functions do nothing when handed a status that already holds a failure, so the overflow
    // from the first attempt must be cleared.
    status = U_ZERO_ERROR;
    const int32_t needed = mapper(map, result.data(), static_cast<int32_t>(result.size()), source.data(),
                                  static_cast<int32_t>(source.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      // The extra byte leaves room for the terminating zero; the later resize trims the result to
      // the mapped bytes.
      result.assign(static_cast<std::size_t>(needed) + 1, '\0');
      continue;
    }
    if (U_FAILURE(status)) break;
    result.resize(static_cast<std::size_t>(needed));
    ucasemap_close(map);
    return result;
  }
  ucasemap_close(map);
  return source;
}

}  // namespace

Ref<NSString> NSString::stringWithCharacter(unichar unit) {
  std::string text;
  NSStringUTF16::appendUnit(text, unit);
  return alloc<NSString>(std::move(text));
}

Ref<NSString> NSString::initWithString(const std::string& text) {
  if (!super::init()) return nullptr;
  assign(text);
  return self<NSString>();
}

void NSString::assign(std::string text) {
  text_ = std::move(text);
  // The flag must be set before the length, which reads it. For ASCII text bytes and units agree;
  // "é" takes two bytes but counts as one unit.
  ascii_ = NSStringUTF16::isASCII(text_);
  length_ = ascii_ ? text_.size() : NSStringUTF16::length(text_);
}

NSRange NSString::clampedRange(NSRange range, const char* operation) const {
  // The length is compared with the room left after the location, because adding location and
  // length could overflow. The first test keeps that subtraction from wrapping below zero.
  if (range.location <= length_ && range.length <= length_ - range.location) return range;
  std::fprintf(stderr, "-[%s %s]: range {%lu, %lu} out of bounds; length %lu\n", className().c_str(), operation,
               range.location, range.length, length_);
  // With length 5, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
  const NSUInteger location = std::min(range.location, length_);
  return NSMakeRange(location, std::min(range.length, length_ - location));
}

unichar NSString::characterAtIndex(NSUInteger index) const {
  if (index >= length_) {
    std::fprintf(stderr, "-[%s characterAtIndex:]: index %lu beyond length %lu\n", className().c_str(), index, length_);
    return 0;
  }
  if (ascii_) return static_cast<unsigned char>(text_[index]);
  return NSStringUTF16::unitAt(text_, index);
}

Ref<NSString> NSString::substringWithRange(NSRange range) const {
  range = clampedRange(range, "substringWithRange:");
  if (ascii_) return alloc<NSString>(text_.substr(range.location, range.length));
  return alloc<NSString>(NSStringUTF16::substring(text_, range.location, range.length));
}

Ref<NSString> NSString::substringFromIndex(NSUInteger index) const {
  // Clamping an empty range checks the index alone and reports it under this method's name. With
  // length 5, index 2 then gives {2, 3}, and index 5 gives an empty string without a report.
  const NSRange range = clampedRange(NSMakeRange(index, 0), "substringFromIndex:");
  return substringWithRange(NSMakeRange(range.location, length_ - range.location));
}

Ref<NSString> NSString::substringToIndex(NSUInteger index) const {
  const NSRange range = clampedRange(NSMakeRange(0, index), "substringToIndex:");
  return substringWithRange(range);
}

NSRange NSString::rangeOfString(std::string_view needle) const {
  if (needle.empty()) return NSMakeRange(NSNotFound, 0);
  const std::size_t at = text_.find(needle);
  if (at == std::string::npos) return NSMakeRange(NSNotFound, 0);
  // The match is a byte offset and must be converted: finding "a" in "éa" matches at byte 2 but
  // answers {1, 1}.
  return NSMakeRange(NSStringUTF16::indexOfByteOffset(text_, at), NSStringUTF16::length(needle));
}

NSComparisonResult NSString::compare(std::string_view other) const {
  // The bytes compare as unsigned values, and UTF-8 byte order equals code point order. This can
  // differ from UTF-16 unit order for characters beyond U+FFFF.
  const int order = std::string_view(text_).compare(other);
  return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}

NSComparisonResult NSString::compare(const Ref<NSString>& other) const {
  if (!other) return NSOrderedDescending;
  return compare(std::string_view(other->text_));
}

Ref<NSArray> NSString::componentsSeparatedByString(std::string_view separator) const {
  auto components = NSMutableArray::array();
  // An empty separator would match at the same place forever, since the loop advances by the
  // separator's size.
  if (separator.empty()) {
    components->addObject(NSString::stringWithString(text_));
    return components->copyAsArray();
  }
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text_.find(separator, at);
    if (found == std::string::npos) {
      // The remainder is added even when empty, so "a,,b," split at "," gives "a", "", "b" and "".
      components->addObject(NSString::stringWithString(text_.substr(at)));
      break;
    }
    components->addObject(NSString::stringWithString(text_.substr(at, found - at)));
    at = found + separator.size();
  }
  return components->copyAsArray();
}

Ref<NSString> NSString::stringByAppendingString(std::string_view tail) const {
  std::string text = text_;
  NSStringUTF16::append(text, tail);
  return alloc<NSString>(std::move(text));
}

Ref<NSString> NSString::stringByReplacingOccurrencesOfStringWithString(std::string_view target,
                                                                       std::string_view replacement) const {
  // An empty target would never move the search forward.
  if (target.empty()) return alloc<NSString>(text_);
  std::string text;
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text_.find(target, at);
    if (found == std::string::npos) break;
    text.append(text_, at, found - at);
    text.append(replacement);
    // The search resumes in the original text after the match, so replacements are not searched
    // again: replacing "aa" with "b" in "aaa" gives "ba".
    at = found + target.size();
  }
  text.append(text_, at, std::string::npos);
  return alloc<NSString>(std::move(text));
}

int NSString::intValue() const { return NSNumberText::readInt(text_); }
NSInteger NSString::integerValue() const { return static_cast<NSInteger>(NSNumberText::readLongLong(text_)); }
long long NSString::longLongValue() const { return NSNumberText::readLongLong(text_); }
double NSString::doubleValue() const { return NSNumberText::readDouble(text_); }
float NSString::floatValue() const { return NSNumberText::floatFromDouble(doubleValue()); }
bool NSString::boolValue() const { return NSNumberText::readBool(text_); }

Ref<NSString> NSString::lowercaseString() const { return alloc<NSString>(mapCase(text_, ucasemap_utf8ToLower)); }
Ref<NSString> NSString::uppercaseString() const { return alloc<NSString>(mapCase(text_, ucasemap_utf8ToUpper)); }

bool NSString::isEqual(const NSObject* other) const {
  if (other == this) return true;
  const auto* string = dynamic_cast<const NSString*>(other);
  // Compares bytes without Unicode normalization, so a precomposed letter differs from the same
  // letter built with a combining mark. A mutable and an immutable string with the same text are
  // equal.
  return string && string->text_ == text_;
}

std::size_t NSString::hashOfText(std::string_view text) { return std::hash<std::string_view>()(text); }
// The hash follows the text, so editing a mutable string while it is a member of an NSSet would
// leave it indexed under its old hash.
std::size_t NSString::hash() const { return hashOfText(text_); }

Ref<NSObject> NSString::copy() const { return std::const_pointer_cast<NSObject>(shared_from_this()); }
Ref<NSObject> NSString::mutableCopy() const { return alloc<NSMutableString>(text_); }

// Overrides the sharing copy of NSString, so later edits to the receiver do not reach the copy.
Ref<NSObject> NSMutableString::copy() const { return alloc<NSString>(string()); }

void NSMutableString::appendString(std::string_view tail) {
  // Working on a copy keeps the tail valid even when it views this string's own text. The whole
  // text is copied and measured again on each append.
  std::string text = string();
  NSStringUTF16::append(text, tail);
  assign(std::move(text));
}

void NSMutableString::insertStringAtIndex(std::string_view inserted, NSUInteger index) {
  replaceCharactersInRangeWithString(NSMakeRange(index, 0), inserted);
}

void NSMutableString::deleteCharactersInRange(NSRange range) { replaceCharactersInRangeWithString(range, ""); }

void NSMutableString::replaceCharactersInRangeWithString(NSRange range, std::string_view replacement) {
  range = clampedRange(range, "replaceCharactersInRange:withString:");
  // Built through the unit-exact helpers so that cutting inside a surrogate pair keeps the other half.
  std::string text = NSStringUTF16::substringToIndex(string(), range.location);
  NSStringUTF16::append(text, replacement);
  // string() still holds the old text here, so the range's end is valid in it. Replacing {2, 3} of
  // "abcdef" with "X" joins "ab", "X" and "f".
  NSStringUTF16::append(text, NSStringUTF16::substringFromIndex(string(), NSMaxRange(range)));
  assign(std::move(text));
}

std::string NSStringFromRange(NSRange range) {
  return "{" + std::to_string(range.location) + ", " + std::to_string(range.length) + "}";
}
