#pragma once
// A span of text or of a collection: a start and a length, counted in UTF-16 code units for text.

#include "Platform/Foundation/NSObject.h"

struct NSRange {
  NSUInteger location = 0;
  NSUInteger length = 0;
  bool operator==(const NSRange&) const = default;
};

inline NSRange NSMakeRange(NSUInteger location, NSUInteger length) { return NSRange{location, length}; }
inline NSUInteger NSMaxRange(NSRange range) { return range.location + range.length; }
inline bool NSLocationInRange(NSUInteger location, NSRange range) {
  return location >= range.location && location - range.location < range.length;
}
// "{location, length}", as the platform writes a range.
std::string NSStringFromRange(NSRange range);
