#pragma once
// What the keyed archiver and unarchiver agree on: how keys are stored, which objects are stored
// bare, and the class names the archive gives to the value classes.

#include <plist/plist.h>

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

namespace NSKeyedArchiveFormat {
// Keys of the archive's own ("$class") begin with "$"; a caller's key that does is stored with
// one more "$" in front, so that the two never meet.
std::string archiveKey(const std::string& key);
// Immutable strings and data, and numbers, stand in $objects as plain property-list values; null for
// every other object.
plist_t bareNodeForValue(const NSObject& object);
// Whether bareNodeForValue gives the object a node: it depends on the object's class alone.
bool isBareValue(const NSObject& object);
// The value classes that are archived through their platform form rather than encodeWithCoder.
bool isBuiltInValue(const NSObject& object);
bool isBuiltInClassName(const std::string& name);
// The ranges of an index set as the platform packs them: location and length of each, in turn,
// as unsigned base-128 numbers (seven bits a byte, the high bit marking that more follow).
std::string packedRanges(const std::vector<NSRange>& ranges);
bool unpackRanges(std::string_view bytes, std::vector<NSRange>& ranges);
// The class and its superclasses, nearest first, ending with NSObject.
std::vector<std::string> classChainOf(const NSObject& object);
}  // namespace NSKeyedArchiveFormat
