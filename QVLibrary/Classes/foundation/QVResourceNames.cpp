/*
 * Accepts a name only if it is not empty, does not begin with a dot and contains neither a slash
 * nor a null character, so "a.png" passes and "../a.png" does not.
 */
#include "QVLibrary/Classes/foundation/QVResourceNames.h"

namespace QVResourceNames {

bool isSafeResourceName(std::string_view name) {
  // The test for empty must come first, since front() on an empty view is undefined.
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace QVResourceNames
