#pragma once
// The content filter of resource property lists. An entry may apply only under conditions: a
// dictionary lists the requirement names it needs under "requires" (a string or an array), a string
// whose lower-case form begins with "unused" never applies, and a wrapper dictionary may stand for
// its "content". Trimming against a set of met names (lower case) drops what does not apply.

#include <set>
#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSString.h"

namespace HXRequirementsAdditions {

// The lower-case requirement names of a dictionary; a "requires" that is neither a string nor an
// array reports the soft assertion and counts as none.
std::set<std::string> qvMyRequirements(const NSDictionary& dictionary);

// Dictionaries need all their names met, arrays always are, marked strings never; other nodes are.
bool meetsRequirementsWithMetSet(const Ref<NSObject>& node, const std::set<std::string>& metSet);

// The trimmed node, or nil when it is dropped. A mutable array is trimmed in place (an immutable
// one is copied first); nested arrays and, with `unwrapDictionaries`, the content of wrapper
// dictionaries are trimmed too, but not the values of a dictionary that stays a dictionary.
Ref<NSObject> trimmedObjectWithMetSetUnwrapDictionaries(const Ref<NSObject>& node, const std::set<std::string>& metSet,
                                                        bool unwrapDictionaries);

// Whether every dictionary with "requires" in the node has a valid "content".
bool isValidRequirementsObject(const Ref<NSObject>& node);

// The same with the application's own met set.
bool meetsRequirements(const Ref<NSObject>& node);

}  // namespace HXRequirementsAdditions

// Lists share entries through strings ending in ".indirect": the text before the suffix is a key of
// the model's indirect lookup table.
namespace HXIndirectReferences {

// The table's entry for an indirect reference, or the string itself. The entry is a deep copy, so
// that trimming it in place never changes the table that every caller shares.
Ref<NSObject> stringByReplacingIndirectReferences(const Ref<NSString>& text);
Ref<NSObject> objectByReplacingIndirectReferences(const Ref<NSString>& text);

}  // namespace HXIndirectReferences

namespace HXRequirementsProtocolHelper {

// The names the application meets: "ios", "complex numbers", and "ios7" on system version 7 or later.
std::set<std::string> genericMetRequirements();

}  // namespace HXRequirementsProtocolHelper
