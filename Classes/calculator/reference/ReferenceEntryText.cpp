/*
 * Splits a reference entry into its part names and derives its title from the first one.
 */
#include "Classes/calculator/reference/ReferenceEntryText.h"

#include "Platform/Foundation/NSStringPercentEncoding.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"

namespace ReferenceEntryText {

std::string unescaped(const std::string& name) {
  return NSStringPercentEncoding::stringByRemovingPercentEncoding(name).value_or(name);
}

std::vector<std::string> partNames(const std::string& entry) {
  std::vector<std::string> names;
  const std::string separator = kPartSeparator;
  size_t start = 0;
  // The text after the last separator is added too, so there is at least one name even for an
  // empty entry; titleOfEntry relies on that when it calls front().
  while (true) {
    const auto end = entry.find(separator, start);
    names.push_back(entry.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + separator.size();
  }
  return names;
}

// Escapes are removed before splitting: "Sine%20Rule.a; B" gives "Sine Rule".
std::string titleOfEntry(const std::string& entry) {
  return NSString_QVAdditions::qvSubstringTo(partNames(unescaped(entry)).front(), ".");
}

}  // namespace ReferenceEntryText
