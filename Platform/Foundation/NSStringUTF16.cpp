/*
 * Counts, cuts and joins UTF-8 text by UTF-16 code units. Most functions walk from the start,
 * using decode to learn how many bytes and units the next character takes, so their cost grows
 * with the distance walked. Surrogate halves are stored as three-byte sequences, and the append
 * functions join a high half at the end with a low half that follows. Code that adds text
 * piecewise must go through them for pairs to be restored.
 */
#include "Platform/Foundation/NSStringUTF16.h"

#include <algorithm>

namespace NSStringUTF16 {
namespace {

struct Sequence {
  char32_t codePoint;  // a lone surrogate is its own value; an invalid byte is U+FFFD
  std::size_t bytes;
  std::size_t units;
  bool valid;  // false for an invalid byte; lone surrogates count as valid here
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The position must be below the text's size, since the first byte is read unchecked. At least one
// byte is always consumed, which is what ends the loops built on this.
Sequence decode(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const std::size_t left = text.size() - at;
  const unsigned char b0 = byte(0);
  // Only one byte is skipped on error, so decoding resumes at the very next byte. A truncated E2
  // 82 therefore counts as two invalid units.
  const Sequence invalid{0xFFFD, 1, 1, false};
  if (b0 < 0x80) return {b0, 1, 1, true};
  // C0 and C1 are left out because they could only start overlong forms of ASCII; they fall
  // through to invalid.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (left < 2 || !isContinuation(byte(1))) return invalid;
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (byte(1) & 0x3F)), 2, 1, true};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (left < 3 || !isContinuation(byte(1)) || !isContinuation(byte(2))) return invalid;
    if (b0 == 0xE0 && byte(1) < 0xA0) return invalid;  // overlong
    // Surrogates, encoded as ED A0 80 to ED BF BF, are deliberately let through here, as lone
    // halves are stored that way.
    const char32_t cp = ((b0 & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return {cp, 3, 1, true};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (left < 4 || !isContinuation(byte(1)) || !isContinuation(byte(2)) || !isContinuation(byte(3))) return invalid;
    if (b0 == 0xF0 && byte(1) < 0x90) return invalid;  // overlong
    if (b0 == 0xF4 && byte(1) > 0x8F) return invalid;  // beyond U+10FFFF
    const char32_t cp = ((b0 & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    return {cp, 4, 2, true};
  }
  return invalid;
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes surrogates as three bytes without complaint; callers needing strict UTF-8 must filter
// them first.
void appendEncoded(std::string& text, char32_t cp) {
  if (cp < 0x80) {
    text += static_cast<char>(cp);
  } else if (cp < 0x800) {
    text += static_cast<char>(0xC0 | (cp >> 6));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    text += static_cast<char>(0xE0 | (cp >> 12));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (cp >> 18));
    text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Both halves require a code point of at least 0x10000. For U+1F600 the remainder is 0xF600: its
// top bits 0x3D give D83D and its low ten bits 0x200 give DE00.
char32_t highHalf(char32_t cp) { return 0xD800 + ((cp - 0x10000) >> 10); }
char32_t lowHalf(char32_t cp) { return 0xDC00 + ((cp - 0x10000) & 0x3FF); }

// The lone high surrogate that ends the text, or 0.
char32_t trailingHighSurrogate(std::string_view text) {
  if (text.size() < 3) return 0;
  // A surrogate is always three bytes long, so looking back exactly that far is enough. A lead
  // byte cannot be a continuation byte, so a match is never the middle of another character.
  const Sequence s = decode(text, text.size() - 3);
  return s.bytes == 3 && isHighSurrogate(s.codePoint) ? s.codePoint : 0;
}

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    // A shortcut that skips decode for ASCII, with the same result.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++units;
      ++at;
      continue;
    }
    const Sequence s = decode(text, at);
    units += s.units;
    at += s.bytes;
  }
  return units;
}

bool isASCII(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

unichar unitAt(std::string_view text, std::size_t index) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Sequence s = decode(text, at);
    if (index < units + s.units) {
      if (s.units == 1) return static_cast<unichar>(s.codePoint);
      return static_cast<unichar>(index == units ? highHalf(s.codePoint) : lowHalf(s.codePoint));
    }
    units += s.units;
    at += s.bytes;
  }
  return 0;
}

std::size_t byteOffsetOfIndex(std::string_view text, std::size_t index) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Sequence s = decode(text, at);
    if (index < units + s.units) return at;
    units += s.units;
    at += s.bytes;
  }
  return text.size();
}

std::size_t indexOfByteOffset(std::string_view text, std::size_t offset) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Sequence s = decode(text, at);
    // An offset inside a character answers that character's index: in "aé", offsets 1 and 2 both
    // give 1.
    if (offset < at + s.bytes) return units;
    units += s.units;
    at += s.bytes;
  }
  return units;
}

std::string substring(std::string_view text, std::size_t location, std::size_t count) {
  std::string result;
  // Saturates because substringFromIndex passes the largest count, which would wrap when added to
  // the location.
  const std::size_t end = count > SIZE_MAX - location ? SIZE_MAX : location + count;
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size() && units < end;) {
    const Sequence s = decode(text, at);
    const std::size_t first = units, last = units + s.units;  // this character's units [first, last)
    const std::size_t from = std::max(first, location), to = std::min(last, end);
    if (from < to) {
      if (from == first && to == last) {
        result.append(text.substr(at, s.bytes));
      } else {  // a surrogate pair cut by the range: keep the half inside it
        // With "a" followed by U+1F600, location 2 and count 1 overlap only the second unit of the
        // pair [1, 3), so the low half DE00 is kept.
        appendEncoded(result, from == first ? highHalf(s.codePoint) : lowHalf(s.codePoint));
      }
    }
    units = last;
    at += s.bytes;
  }
  return result;
}

void appendUnit(std::string& text, unichar unit) {
  if (isLowSurrogate(unit)) {
    if (const char32_t high = trailingHighSurrogate(text)) {
      text.resize(text.size() - 3);
      // The three stored bytes of the high half are dropped first and four bytes replace them.
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
      appendEncoded(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
  }
  appendEncoded(text, unit);
}

void appendCodePoint(std::string& text, char32_t codePoint) {
  if (codePoint > 0x10FFFF) codePoint = 0xFFFD;
  if (isLowSurrogate(codePoint)) {
    // A low half takes this route so it can complete a waiting high half; a high half is simply
    // stored and waits.
    appendUnit(text, static_cast<unichar>(codePoint));
  } else {
    appendEncoded(text, codePoint);
  }
}

void append(std::string& text, std::string_view tail) {
  // Only the seam needs checking. The low half is joined through appendUnit, and the rest of the
  // tail follows without its first three bytes.
  if (tail.size() >= 3 && trailingHighSurrogate(text)) {
    const Sequence first = decode(tail, 0);
    if (first.bytes == 3 && isLowSurrogate(first.codePoint)) {
      appendUnit(text, static_cast<unichar>(first.codePoint));
      text.append(tail.substr(3));
      return;
    }
  }
  text.append(tail);
}

std::u16string toUTF16(std::string_view text) {
  std::u16string units;
  // Enough for any input, as no sequence yields more units than it has bytes.
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Sequence s = decode(text, at);
    if (s.units == 2) {
      units += static_cast<char16_t>(highHalf(s.codePoint));
      units += static_cast<char16_t>(lowHalf(s.codePoint));
    } else {
      units += static_cast<char16_t>(s.codePoint);
    }
    at += s.bytes;
  }
  return units;
}

std::string fromUTF16(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  // Going unit by unit lets appendUnit join pairs, while unpaired halves stay as lone surrogates.
  for (char16_t unit : units) appendUnit(text, unit);
  return text;
}

std::string validUTF8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Sequence s = decode(text, at);
    // Decode reports surrogates as valid, so they need their own test. A lone half becomes one
    // U+FFFD, not three, while a genuine U+FFFD is copied unchanged.
    if (!s.valid || isHighSurrogate(s.codePoint) || isLowSurrogate(s.codePoint)) {
      appendEncoded(result, 0xFFFD);
    } else {
      result.append(text.substr(at, s.bytes));
    }
    at += s.bytes;
  }
  return result;
}

}  // namespace NSStringUTF16
