#pragma once
// Writes a libplist tree as a binary property list ("bplist00"). libplist's own writer looks up
// every node in a small fixed hash table, which makes lists of many thousand objects slow; this
// one hands the tree to NSBinaryPropertyListBuilder.

#include <plist/plist.h>

#include <string>

namespace NSBinaryPropertyListWriter {
// The bytes of the property list rooted at `root`. Equal strings, numbers, booleans and UIDs are
// written once; arrays, dictionaries and data are written as often as they occur. XML has no UIDs:
// keyed archives in XML write each as a dictionary {"CF$UID": integer}, and with `archiveUids`
// such dictionaries are written as the UIDs they stand for.
std::string binaryPropertyList(plist_t root, bool archiveUids = false);
}  // namespace NSBinaryPropertyListWriter
