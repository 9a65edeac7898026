#pragma once
// Percent escapes in text: "%20" for a space, "%C3%A9" for "é". Removing them fails on a malformed
// escape ("%ZZ", a "%" without two hexadecimal digits) or on bytes that are not UTF-8, so a caller
// can tell a text it may not use from one without escapes.

#include <optional>
#include <string>
#include <string_view>

namespace NSStringPercentEncoding {

// The text with every escape replaced by its byte; none when an escape is malformed or the
// result is not UTF-8.
std::optional<std::string> stringByRemovingPercentEncoding(std::string_view text);

// Every byte other than the letters and digits of ASCII, "-", "_", ".", "~" and those of `allowed`
// written as an upper-case escape.
std::string stringByAddingPercentEncoding(std::string_view text, std::string_view allowed = "");

}  // namespace NSStringPercentEncoding
