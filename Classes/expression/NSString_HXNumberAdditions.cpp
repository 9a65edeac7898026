/*
 * Recognises the pieces of a typed decimal number and counts the digits in front of a marker. The
 * prefix test reuses the keypress test on one character, while the whole-text test scans from left
 * to right with two flags. The counting functions cut the text at the match and hand the front
 * part to the shared digit counter.
 */
#include "Classes/expression/NSString_HXNumberAdditions.h"

#include <string_view>

#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

namespace NSString_HXNumberAdditions {
namespace {
constexpr std::string_view kSig = "sig";
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool hxCouldBeKeypressInDecimalNumber(const std::string& text) {
  if (text == kSig) return true;
  return text.size() == 1 && (isDigit(text[0]) || text[0] == '.' || text[0] == 'E');
}

std::optional<std::string> hxPrefixThatCouldBeKeypressInDecimalNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The marker needs a test of its own, because its first letter alone is not a number keypress.
  if (text.starts_with(kSig)) return std::string(kSig);
  const std::string first(1, text[0]);
  if (hxCouldBeKeypressInDecimalNumber(first)) return first;
  return std::nullopt;
}

bool hxIsDecimalNumberOrPortion(const std::string& text) {
  if (text.empty()) return false;
  const std::string_view all(text);
  bool seenExponent = false;
  bool seenPoint = false;
  size_t i = 0;
  while (i < all.size()) {
    const std::string_view rest = all.substr(i);
    // A "-" is accepted solely as part of "E-", so "1E-5" passes and "1-5" fails.
    if (rest.starts_with("E-") || rest[0] == 'E') {
      if (seenExponent) return false;
      seenExponent = true;
      i += rest.starts_with("E-") ? 2 : 1;
    } else if (rest.starts_with(kSig)) {
      i += kSig.size();
    } else if (rest[0] == '.') {
      if (seenPoint || seenExponent) return false;
      seenPoint = true;
      ++i;
    } else if (isDigit(rest[0])) {
      ++i;
    } else {
      return false;
    }
  }
  // No digit is required: ".", "E" and "sig" each pass, being portions of a number.
  return true;
}

NSInteger hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes(const std::string& text, const std::string& search,
                                                                    bool ignoreLeadingZeroes) {
  const auto at = text.rfind(search);
  if (at == std::string::npos) return NSNotFound;
  // For "12.3sig4" and the search text "sig", the counted part is "12.3".
  return NSString_QVAdditions::qvNumberOfDigitsIgnoreLeadingZeroes(text.substr(0, at), ignoreLeadingZeroes);
}

NSInteger qvNumberOfDigitsBeforeFirstOccurrenceOf(const std::string& text, const std::string& search) {
  const auto at = text.find(search);
  if (at == std::string::npos) return NSNotFound;
  return NSString_QVAdditions::qvNumberOfDigitsIgnoreLeadingZeroes(text.substr(0, at), false);
}

}  // namespace NSString_HXNumberAdditions
