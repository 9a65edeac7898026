/*
 * Wraps engine text in attributed strings, optionally with a single character underlined.
 * significantDigitIndex finds a position and withUnderlinedCharacter takes one; the byte index of
 * the former serves as a UTF-16 index because its walk passes over ASCII characters only.
 */
#include "Classes/expression/TokenAttributedText.h"

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"

namespace TokenAttributedText {
namespace {
constexpr int kSingleUnderline = 1;
}  // namespace

Ref<NSAttributedString> plain(const std::string& text) { return alloc<NSAttributedString>()->initWithString(text); }

Ref<NSAttributedString> withUnderlinedCharacter(const std::string& text, long index) {
  auto attributed = alloc<NSMutableAttributedString>();
  attributed->initWithString(text);
  // The -1 of significantDigitIndex fails this test, so the text comes back without an underline.
  if (index >= 0 && static_cast<size_t>(index) < NSStringUTF16::length(text)) {
    attributed->addAttributeValueRange(NSUnderlineStyleAttributeName, NSNumber::numberWithInt(kSingleUnderline),
                                       NSMakeRange(static_cast<NSUInteger>(index), 1));
  }
  return attributed;
}

long significantDigitIndex(const std::string& text, int sigFigs) {
  long counted = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' || c == '-' || c == '.') continue;
    if (c < '0' || c > '9') break;
    // For "0.0450" and 2 figures, both leading zeroes are passed, 4 counts as one and 5 as two, so
    // the answer is 4.
    if (c != '0' || counted > 0) ++counted;
    if (counted > 0 && counted == sigFigs) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace TokenAttributedText
