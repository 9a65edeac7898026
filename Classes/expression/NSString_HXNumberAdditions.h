#pragma once
// Recognising the keypresses of a typed decimal number, and counting its significant digits.

#include <optional>
#include <string>

#include "Platform/Foundation/NSObject.h"

namespace NSString_HXNumberAdditions {

// One of "0" to "9", ".", "E", "sig".
bool hxCouldBeKeypressInDecimalNumber(const std::string& text);
// "sig" when the text begins with it, else its first character when that is a number keypress;
// nothing for the empty text or any other beginning.
std::optional<std::string> hxPrefixThatCouldBeKeypressInDecimalNumber(const std::string& text);
// Whether the text is a decimal number or part of one: digits, at most one "." (not after the
// exponent), at most one "E" or "E-", and "sig" markers, with nothing else.
bool hxIsDecimalNumberOrPortion(const std::string& text);
// The significant digits before the last occurrence of `search`; NSNotFound when it does not occur.
NSInteger hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes(const std::string& text, const std::string& search,
                                                                    bool ignoreLeadingZeroes);
// The characters "0" to "9" before the first occurrence of `search`; NSNotFound when absent.
NSInteger qvNumberOfDigitsBeforeFirstOccurrenceOf(const std::string& text, const std::string& search);

}  // namespace NSString_HXNumberAdditions
