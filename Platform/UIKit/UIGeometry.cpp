/*
 * Reads edge insets from brace text, taking up to four comma-separated numbers as top, left,
 * bottom and right.
 */
#include "Platform/UIKit/UIGeometry.h"

#include "Platform/Foundation/NSNumberText.h"

UIEdgeInsets UIEdgeInsetsFromString(const std::string& text) {
  const std::size_t open = text.find('{');
  if (open == std::string::npos) return UIEdgeInsetsZero;
  CGFloat values[4] = {0, 0, 0, 0};
  std::size_t start = open + 1;
  for (CGFloat& value : values) {
    const std::size_t end = text.find_first_of(",}", start);
    value =
        NSNumberText::readDouble(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
    // Values not reached stay 0: "{5,10}" gives top 5, left 10, bottom 0, right 0.
    if (end == std::string::npos || text[end] == '}') break;
    start = end + 1;
  }
  return UIEdgeInsetsMake(values[0], values[1], values[2], values[3]);
}
