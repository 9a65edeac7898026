#include "QVLibrary/Classes/layout/NSString_QVMultilineAdditions.h"

#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NSString_QVMultilineAdditions {

namespace {

bool isHighSurrogate(NSStringUTF16::unichar unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(NSStringUTF16::unichar unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isWhiteSpace(NSStringUTF16::unichar unit) { return unit == ' ' || unit == '\t' || unit == '\n'; }

// Moves a cut that would split a surrogate pair back before the pair.
std::size_t wholeCharacterCut(const std::string& text, std::size_t cut) {
  if (cut > 0 && isLowSurrogate(NSStringUTF16::unitAt(text, cut)) &&
      isHighSurrogate(NSStringUTF16::unitAt(text, cut - 1)))
    return cut - 1;
  return cut;
}

// The largest count of leading units whose one-line width plus 1.99999 fits in the width. The
// widths of prefixes grow with their length, so a binary search measures about log2(L) of them.
std::size_t fittingPrefixLength(const std::string& text, std::size_t length, CGFloat width, const Ref<UIFont>& font) {
  std::size_t lo = 0, hi = length;
  while (lo != hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    const CGFloat prefixWidth = NSStringDrawing::sizeWithFont(NSStringUTF16::substringToIndex(text, mid), font).width;
    if (prefixWidth + 1.99999 <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace

std::optional<std::string> qvSegmentWithWidthFontLineBreakMode(const std::string& text, CGFloat width,
                                                               const Ref<UIFont>& font, NSLineBreakMode mode) {
  if (mode != NSLineBreakByWordWrapping && mode != NSLineBreakByCharWrapping) {
    reportErrorCondition();
    return std::nullopt;
  }
  const std::size_t length = NSStringUTF16::length(text);
  const std::size_t n = wholeCharacterCut(text, fittingPrefixLength(text, length, width, font));
  if (mode == NSLineBreakByCharWrapping || n == length) return NSStringUTF16::substringToIndex(text, n);
  for (std::size_t i = n + 1; i-- > 0;) {
    if (isWhiteSpace(NSStringUTF16::unitAt(text, i))) return NSStringUTF16::substringToIndex(text, i + 1);
  }
  return NSStringUTF16::substringToIndex(text, n);
}

std::vector<std::string> qvComponentsWithWidthFontLineBreakMode(const std::string& text, CGFloat width,
                                                                const Ref<UIFont>& font, NSLineBreakMode mode) {
  std::vector<std::string> pieces;
  std::string rest = text;
  while (!rest.empty()) {
    auto segment = qvSegmentWithWidthFontLineBreakMode(rest, width, font, mode);
    if (!segment) break;
    std::size_t taken = NSStringUTF16::length(*segment);
    if (taken == 0) {
      // Not even one character fits: take one whole character anyway, so that the split advances.
      const bool pair =
          isHighSurrogate(NSStringUTF16::unitAt(rest, 0)) && isLowSurrogate(NSStringUTF16::unitAt(rest, 1));
      taken = pair ? 2 : 1;
      segment = NSStringUTF16::substringToIndex(rest, taken);
    }
    pieces.push_back(std::move(*segment));
    rest = NSStringUTF16::substringFromIndex(rest, taken);
  }
  return pieces;
}

}  // namespace NSString_QVMultilineAdditions
