/*
 * Finds where the head of a unit name ends and puts the "s" there, leaving the rest unchanged.
 */
#include "Classes/converters/NSString_StringOps.h"

#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

namespace NSString_StringOps {

std::string hxPluralizedString(const std::string& name) {
  size_t p = std::string::npos;
  for (const char* marker : {" per", "(", "["}) {
    p = name.find(marker);
    if (p != std::string::npos) break;
  }
  if (p == std::string::npos) return name + "s";
  // In "gallon (US)" the marker is at 7 and steps back to 6, giving "gallons (US)".
  p = NSString_QVAdditions::startOfTrailingWhiteSpace(name, p);
  return name.substr(0, p) + "s" + name.substr(p);
}

}  // namespace NSString_StringOps
