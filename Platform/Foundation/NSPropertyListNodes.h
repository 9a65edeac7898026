#pragma once
// The scalar values of property lists (strings, integers, reals, booleans, data and dates) as
// libplist nodes, as values of binary lists being read, and as objects; property lists and keyed
// archives share them.

#include <plist/plist.h>

#include "Platform/Foundation/NSBinaryPropertyListReader.h"
#include "Platform/Foundation/NSObject.h"

namespace NSPropertyListNodes {
// A new node for a string, number, data or date object; null for any other object.
plist_t scalarNode(const NSObject& object);
// The object of a scalar node; nil for containers, UIDs and anything else.
Ref<NSObject> scalarObject(plist_t node);
// The text of a string node; false for any other node.
bool stringOf(plist_t node, std::string& text);

// The object of a scalar value of a binary list being read; nil for containers, UIDs, null and
// anything malformed.
Ref<NSObject> scalarObject(const NSBinaryPropertyListReader& reader, NSBinaryPropertyListReader::Object value);
}  // namespace NSPropertyListNodes
