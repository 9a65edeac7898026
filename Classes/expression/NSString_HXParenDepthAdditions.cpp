/*
 * Finds a string at a chosen parenthesis depth in one pass with a running count, and strips an
 * outer pair of parentheses. The search converts both texts to UTF-16 first, so its index counts
 * units, not bytes.
 */
#include "Classes/expression/NSString_HXParenDepthAdditions.h"

#include <string_view>

#include "Platform/Foundation/NSStringUTF16.h"

namespace NSString_HXParenDepthAdditions {

NSInteger hxIndexOfStringAtParenDepth(const std::string& text, const std::string& search, int depth) {
  const std::u16string units = NSStringUTF16::toUTF16(text);
  const std::u16string wanted = NSStringUTF16::toUTF16(search);
  const std::u16string_view all(units);
  long current = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == u'(') ++current;
    if (all[i] == u')') --current;
    // In "f(a,b),c" a search for "," at depth 0 passes over index 3 and returns 6.
    if (current == depth && all.substr(i).starts_with(wanted)) return static_cast<NSInteger>(i);
  }
  return NSNotFound;
}

std::string hxStringByTrimmingLeadingAndTrailingParens(const std::string& text) {
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

}  // namespace NSString_HXParenDepthAdditions
