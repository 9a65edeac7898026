#pragma once
// Additions to dictionaries: a dictionary from a text of key=value words, float values by key,
// deep copies, and the removal of a device suffix from the keys of a tree of dictionaries.

#include <string>

#include "Platform/Foundation/NSDictionary.h"

namespace NSDictionary_QVAdditions {

// Words separated by single spaces, tabs or line breaks: "a=1" maps a to the string 1, a word
// without "=" maps to the null object (the empty word too), text after a second "=" is dropped,
// and a later word replaces an earlier one with the same key.
Ref<NSMutableDictionary> qvDictionaryWithString(const std::string& text);
// The float value of the entry's description; -infinity when the key is absent.
float qvFloatForKey(const Ref<NSDictionary>& dictionary, const std::string& key);
// A new immutable dictionary with the same keys; each value replaced by its deep copy where it has
// one (dictionaries), else by its copy where it can be copied, else kept.
Ref<NSDictionary> copyQVDeep(const Ref<NSDictionary>& dictionary);
// A new mutable dictionary; each value replaced by its deep mutable copy (arrays, dictionaries),
// else its copy where it can be copied, else kept.
Ref<NSMutableDictionary> copyQVDeepMutable(const Ref<NSDictionary>& dictionary);

}  // namespace NSDictionary_QVAdditions

namespace NSMutableDictionary_QVAdditions {

// With a non-empty suffix, every key ending in it gives its value to the key without the suffix
// (replacing what was there) and is removed; then every value that does this (mutable
// dictionaries, arrays) is given the same suffix, so that the whole tree is treated.
void qvRemoveExtensionFromKeys(const Ref<NSMutableDictionary>& dictionary, const std::string& extension);

}  // namespace NSMutableDictionary_QVAdditions
