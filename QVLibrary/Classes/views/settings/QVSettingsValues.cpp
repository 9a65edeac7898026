/*
 * Turns loosely typed target values and list items into plain C++ values, trying the expected
 * classes in turn by checked casts and falling back to zero, false or an empty string instead of
 * failing.
 */
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

namespace QVSettingsValues {

int intValue(const Ref<NSObject>& value) {
  // The number 2.7 reads 2 and the text "12" reads 12.
  if (auto n = cast<NSNumber>(value)) return n->intValue();
  if (auto s = cast<NSString>(value)) return s->intValue();
  return 0;
}

float floatValue(const Ref<NSObject>& value) {
  if (auto n = cast<NSNumber>(value)) return n->floatValue();
  if (auto s = cast<NSString>(value)) return s->floatValue();
  return 0;
}

double doubleValue(const Ref<NSObject>& value) {
  if (auto n = cast<NSNumber>(value)) return n->doubleValue();
  if (auto s = cast<NSString>(value)) return s->doubleValue();
  return 0;
}

// This is not the same as intValue() != 0: the number 0.5 is true here but has the integer value
// 0.
bool boolValue(const Ref<NSObject>& value) {
  if (auto n = cast<NSNumber>(value)) return n->boolValue();
  if (auto s = cast<NSString>(value)) return s->boolValue();
  return false;
}

std::string itemString(const Ref<NSObject>& item, const std::string& key) {
  auto dictionary = cast<NSDictionary>(item);
  auto text = dictionary ? cast<NSString>(dictionary->objectForKey(key)) : nullptr;
  return text ? text->string() : std::string();
}

std::string itemText(const Ref<NSObject>& item, const std::string& key, const std::string& fallbackKey) {
  if (!item) return "";
  if (auto s = cast<NSString>(item)) return s->string();
  auto dictionary = cast<NSDictionary>(item);
  if (!dictionary) return item->description();
  for (const auto& k : {key, fallbackKey}) {
    // The default fallback key is empty and is skipped, not looked up.
    if (k.empty()) continue;
    // A key that holds something other than a string counts as missing, so the search goes on:
    // with the keys "a" and "b", an item {a: 5, b: "x"} gives "x".
    if (auto text = cast<NSString>(dictionary->objectForKey(k))) return text->string();
  }
  return "";
}

}  // namespace QVSettingsValues
