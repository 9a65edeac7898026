/*
 * Applies Unicode rules to UTF-8 strings through ICU. The scanning functions decode code points in
 * place but cut at byte offsets, so their results are exact pieces of the input. Case functions
 * convert to UTF-16 first, and equality is defined by the comparison, so the two cannot disagree.
 */
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <unicode/unistr.h>
#include <unicode/utf8.h>
#include <algorithm>

namespace NSString_QVAdditions {

bool isWhiteSpaceOrNewline(char32_t c) {
  // These control characters are tested by value because Unicode classes them as controls, not
  // separators.
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

size_t startOfTrailingWhiteSpace(const std::string& text, size_t end) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  // An end past the text is clamped to its size.
  int32_t i = static_cast<int32_t>(std::min(end, text.size()));
  while (i > 0) {
    int32_t before = i;
    UChar32 c;
    // The step back is made on a copy, so i moves just past characters proven to be white space.
    // Ill-formed bytes decode as negative and stop the scan.
    U8_PREV(s, 0, before, c);
    if (c < 0 || !isWhiteSpaceOrNewline(static_cast<char32_t>(c))) break;
    i = before;
  }
  return static_cast<size_t>(i);
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  // A wordStart of -1 means the scan is between words.
  int32_t i = 0, wordStart = -1;
  while (i < length) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    // Ill-formed bytes count as part of a word.
    const bool space = c >= 0 && isWhiteSpaceOrNewline(static_cast<char32_t>(c));
    if (space && wordStart >= 0) {
      result.push_back(text.substr(wordStart, start - wordStart));
      wordStart = -1;
    } else if (!space && wordStart < 0) {
      wordStart = start;
    }
  }
  if (wordStart >= 0) result.push_back(text.substr(wordStart));
  return result;
}

// One code point is taken, so a combining mark after it is left behind.
std::string firstCharacter(const std::string& text) {
  if (text.empty()) return "";
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t i = 0;
  UChar32 c;
  U8_NEXT(s, i, static_cast<int32_t>(text.size()), c);
  (void)c;
  return text.substr(0, static_cast<size_t>(i));
}

std::string lowercase(const std::string& text) {
  std::string result;
  // The root locale keeps "I" lowering to "i" for a Turkish user as well.
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
  return result;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return compareIgnoringCase(a, b) == NSOrderedSame;
}

// Full case folding lets "ß" equal "ss". The order follows code values, not a language's alphabet,
// and accents still count.
NSComparisonResult compareIgnoringCase(const std::string& a, const std::string& b) {
  const int8_t order =
      icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b), U_FOLD_CASE_DEFAULT);
  return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}

}  // namespace NSString_QVAdditions
