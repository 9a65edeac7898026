#pragma once
// The plural of a unit name.

#include <string>

namespace NSString_StringOps {

// "mile per hour" → "miles per hour", "gallon (US)" → "gallons (US)", "foot" → "foots" (irregular
// plurals are stored with the unit). The first of the markers " per", "(" and "[" that occurs at all,
// tried in that order, decides where the "s" goes; white space before it is stepped over.
std::string hxPluralizedString(const std::string& name);

}  // namespace NSString_StringOps
