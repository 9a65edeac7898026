#pragma once
// Splitting plain UTF-8 text at single separator characters (ASCII, so byte positions are safe).

#include <string>
#include <string_view>
#include <vector>

namespace QVTextComponents {

// The pieces between separators: every separator character splits, so consecutive separators give
// empty pieces, and the empty text is one empty piece.
std::vector<std::string> componentsSeparatedByCharacters(std::string_view text, std::string_view separators);

// The separators of words: spaces, tabs and line breaks.
inline constexpr std::string_view QVWhiteSpaceSeparators = " \t\n\r";

}  // namespace QVTextComponents
