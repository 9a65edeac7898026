#pragma once
// Text rules shared across the application: white space as the platform counts it (Unicode spaces
// and line breaks), words, and case mapping and case-insensitive comparison independent of the
// user's locale.

#include <string>
#include <vector>

#include "Platform/Foundation/NSComparisonResult.h"

namespace NSString_QVAdditions {

// Whether the code point is white space or a line break.
bool isWhiteSpaceOrNewline(char32_t c);

// The byte offset at which the white space that ends text[0, end) begins (end itself when there is
// none).
size_t startOfTrailingWhiteSpace(const std::string& text, size_t end);

// The words of the text, split at white space and line breaks, empty ones left out.
std::vector<std::string> words(const std::string& text);

// The first character (code point) of a non-empty text, as UTF-8.
std::string firstCharacter(const std::string& text);

std::string lowercase(const std::string& text);
bool equalIgnoringCase(const std::string& a, const std::string& b);
NSComparisonResult compareIgnoringCase(const std::string& a, const std::string& b);

}  // namespace NSString_QVAdditions
