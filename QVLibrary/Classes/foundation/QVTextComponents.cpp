/*
 * Scans once from left to right, cutting at the next separator; text that ends in one yields a
 * last empty piece, so "a b " gives "a", "b" and "".
 */
#include "QVLibrary/Classes/foundation/QVTextComponents.h"

namespace QVTextComponents {

std::vector<std::string> componentsSeparatedByCharacters(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (;;) {
    size_t at = text.find_first_of(separators, begin);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(begin));
      return pieces;
    }
    pieces.emplace_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
}

}  // namespace QVTextComponents
