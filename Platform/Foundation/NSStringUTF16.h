#pragma once
// Text is UTF-8 in std::string, but lengths, indexes and ranges of text count UTF-16 code units, as
// the platform's strings do. These helpers do that counting on plain std::string.
//
// A character outside the Basic Multilingual Plane is two units (a surrogate pair). Cutting a text
// between the two halves of a pair keeps each half as a lone surrogate, written as its own three
// bytes (the generalised UTF-8 encoding of a surrogate), so lengths stay exact and the halves join
// again when appended in order. An invalid byte counts as one unit. `validUTF8` turns both into
// U+FFFD for places that need strict UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NSStringUTF16 {

using unichar = uint16_t;

// The number of UTF-16 code units of the text.
std::size_t length(std::string_view text);
// Whether every byte is ASCII, so that byte offsets and UTF-16 indexes coincide.
bool isASCII(std::string_view text);
// The code unit at the index; 0 when the index is at or past the end.
unichar unitAt(std::string_view text, std::size_t index);
// The byte offset where the unit at the index begins; the text's size at or past the end. An index
// on the second half of a surrogate pair answers the offset of the pair.
std::size_t byteOffsetOfIndex(std::string_view text, std::size_t index);
// The UTF-16 index of the character that holds the byte at the offset; the length at or past the end.
std::size_t indexOfByteOffset(std::string_view text, std::size_t offset);
// The units [location, location + length), clamped to the text.
std::string substring(std::string_view text, std::size_t location, std::size_t length);
inline std::string substringFromIndex(std::string_view text, std::size_t index) {
  return substring(text, index, std::string_view::npos);
}
inline std::string substringToIndex(std::string_view text, std::size_t index) { return substring(text, 0, index); }

// Appends one code unit; a low surrogate after a lone high surrogate completes the pair.
void appendUnit(std::string& text, unichar unit);
// Appends one code point (U+FFFD for values that are not code points).
void appendCodePoint(std::string& text, char32_t codePoint);
// Appends a text, joining a lone high surrogate at the end with a lone low surrogate at the start.
void append(std::string& text, std::string_view tail);

std::u16string toUTF16(std::string_view text);
std::string fromUTF16(std::u16string_view units);
// The text with every lone surrogate and invalid byte replaced by U+FFFD.
std::string validUTF8(std::string_view text);

}  // namespace NSStringUTF16
