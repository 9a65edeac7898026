#pragma once
// Finding texts at a given depth of parentheses (the parts of a composition's text).

#include <string>

#include "Platform/Foundation/NSObject.h"

namespace NSString_HXParenDepthAdditions {

// The first index (in UTF-16 units) at which the depth, counted up to and including the character
// there ("(" +1, ")" -1), equals `depth` and the rest begins with `search`; NSNotFound otherwise.
NSInteger hxIndexOfStringAtParenDepth(const std::string& text, const std::string& search, int depth);
// Without one leading "(" and one trailing ")" when it has both, else unchanged.
std::string hxStringByTrimmingLeadingAndTrailingParens(const std::string& text);

}  // namespace NSString_HXParenDepthAdditions
