#pragma once
// Entries of a table of sheets that inherit from one another: a sheet dictionary that names
// another top-level entry under "inheritsFromParent" gets that entry's keys (resolved the same
// way), with its own keys replacing the parent's whole.

#include <string>

#include "Platform/Foundation/NSDictionary.h"

namespace NSDictionary_DictionaryValueForKeyWithInheritanceAdditions {

// The entry under the key merged over its chain of parents, parent first. A parent that is not in
// the table, or a name that is not a text, leaves the child's entries alone; so does a parent that
// is already on the chain being resolved, after the soft-assertion line, so a loop of names ends.
Ref<NSObject> qvValueForKeyWithInheritance(const Ref<NSDictionary>& table, const std::string& key);

}  // namespace NSDictionary_DictionaryValueForKeyWithInheritanceAdditions
