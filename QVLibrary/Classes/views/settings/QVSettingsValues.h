#pragma once
// How the settings screens read a target's value: the integer, float, double or boolean value of a
// number or of a numeric text, as the platform converts them; nil and any other object read 0 or NO.
// Integers saturate at their limits and NaN reads 0.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSArray;

namespace QVSettingsValues {
int intValue(const Ref<NSObject>& value);
float floatValue(const Ref<NSObject>& value);
double doubleValue(const Ref<NSObject>& value);
bool boolValue(const Ref<NSObject>& value);

// The text of a list item: a string as it is; a dictionary's first string of the keys, tried in
// order (none of them a string: empty); any other object its description.
std::string itemText(const Ref<NSObject>& item, const std::string& key, const std::string& fallbackKey = "");
// A dictionary item's string under the key; empty for any other item.
std::string itemString(const Ref<NSObject>& item, const std::string& key);
}  // namespace QVSettingsValues
