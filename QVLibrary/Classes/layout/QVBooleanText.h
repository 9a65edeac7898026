#pragma once
// The yes-or-no reading of resource texts (style sheets, filled properties): after leading white space,
// a "Y", "y", "T", "t" or a digit 1 to 9 means yes; anything else, the empty text included, means no.
// Unlike the platform's boolValue it takes no sign and skips no zeros, so "01" and "-1" mean no.

#include <string_view>

namespace QVBooleanText {

bool readBoolean(std::string_view text);

}  // namespace QVBooleanText
