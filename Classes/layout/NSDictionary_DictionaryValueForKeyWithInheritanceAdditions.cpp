/*
 * Flattens a chain of inheriting sheets by recursion: the parent is resolved first, and the
 * child's entries are then laid over a copy of it.
 */
#include "Classes/layout/NSDictionary_DictionaryValueForKeyWithInheritanceAdditions.h"

#include <set>

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVDebug.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

Ref<NSObject> resolve(const Ref<NSDictionary>& table, const std::string& key, std::set<std::string>& chain) {
  QVDebug::sharedDebug()->checkForInfiniteRecursionWithDepth(500);
  const Ref<NSObject> value = table->objectForKey(key);
  const auto sheet = cast<NSDictionary>(value);
  if (!sheet) return value;
  const auto parentName = sheet->objectForKey<NSString>("inheritsFromParent");
  if (!parentName) return value;
  // The chain starts with the requested key. If A names B and B names A, the second A is refused,
  // B comes back with its own entries, and A is still merged over B.
  if (!chain.insert(parentName->string()).second) {
    reportErrorCondition();
    return value;
  }
  const auto parent = cast<NSDictionary>(resolve(table, parentName->string(), chain));
  if (!parent) return value;
  // Merging into a new dictionary leaves the parent's entry in the table unchanged for its other
  // children.
  auto merged = NSMutableDictionary::dictionaryWithDictionary(parent);
  merged->addEntriesFromDictionary(sheet);
  return merged;
}

}  // namespace

namespace NSDictionary_DictionaryValueForKeyWithInheritanceAdditions {

Ref<NSObject> qvValueForKeyWithInheritance(const Ref<NSDictionary>& table, const std::string& key) {
  if (!table) return nullptr;
  std::set<std::string> chain{key};
  return resolve(table, key, chain);
}

}  // namespace NSDictionary_DictionaryValueForKeyWithInheritanceAdditions
