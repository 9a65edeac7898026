/*
 * Builds new dictionaries and arrays in which the keys for one device have taken the place of the
 * plain ones, and reads the "content" entry. The dictionary, array and object functions call one
 * another, so nesting of any mix is followed down to the leaves. The source collections are only
 * read.
 */
#include "QVLibrary/Classes/layout/NSDictionary_QVUIAdditions.h"

#include <algorithm>
#include <vector>

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace NSDictionary_QVUIAdditions {

Ref<NSMutableDictionary> qvDeviceCustomizedDictionary(const Ref<NSDictionary>& dictionary) {
  return qvDeviceCustomizedDictionaryWithSuffix(dictionary, UIDevice_QVAdditions::qvDeviceNameSuffix().value_or(""));
}

Ref<NSMutableDictionary> qvDeviceCustomizedDictionaryWithSuffix(const Ref<NSDictionary>& dictionary,
                                                                const std::string& deviceSuffix) {
  auto customized = NSMutableDictionary::dictionary();
  if (!dictionary) return customized;
  const std::string suffix = "-" + deviceSuffix;
  // These point into the source dictionary's entries, so it must not change until the loop below
  // is done.
  std::vector<const NSDictionary::Entry*> entries;
  for (const auto& entry : *dictionary) entries.push_back(&entry);
  // A suffixed key is longer than its plain key, so it comes first: "title-pad" has 9 units and
  // "title" has 5. Keys of equal length keep the dictionary's order.
  std::stable_sort(entries.begin(), entries.end(), [](const NSDictionary::Entry* a, const NSDictionary::Entry* b) {
    return NSStringUTF16::length(a->first->description()) > NSStringUTF16::length(b->first->description());
  });
  for (const auto* entry : entries) {
    Ref<NSObject> key = entry->first;
    const auto text = cast<NSString>(key);
    // Without a device suffix the text to match would be just "-", and a key ending in a dash
    // would lose it, hence the check for empty.
    if (text && !deviceSuffix.empty() && text->hasSuffix(suffix))
      key = NSString::stringWithString(text->string().substr(0, text->string().size() - suffix.size()));
    // The first value for a key wins. On "pad", "title-pad" is stored as "title", and the plain
    // "title" that follows is skipped.
    if (customized->objectForKey(key)) continue;
    customized->setObjectForKey(qvDeviceCustomizedObjectWithSuffix(entry->second, deviceSuffix), key);
  }
  return customized;
}

Ref<NSObject> qvDeviceCustomizedObjectWithSuffix(const Ref<NSObject>& object, const std::string& deviceSuffix) {
  if (const auto dictionary = cast<NSDictionary>(object))
    return qvDeviceCustomizedDictionaryWithSuffix(dictionary, deviceSuffix);
  if (const auto array = cast<NSArray>(object))
    return NSArray_QVUIAdditions::qvDeviceCustomizedArrayWithSuffix(array, deviceSuffix);
  // Leaves such as texts and numbers are the same objects in the source and in the result.
  return object;
}

Ref<NSObject> qvContentObject(const Ref<NSDictionary>& dictionary) {
  return dictionary ? dictionary->objectForKey("content") : nullptr;
}

Ref<NSString> qvContentString(const Ref<NSDictionary>& dictionary) {
  const auto content = qvContentObject(dictionary);
  if (!content) return nullptr;
  // A missing value has already returned above, so the nil that this check lets through cannot
  // reach the cast.
  if (checkNilOrKindOfClass<NSString>(content)) return std::static_pointer_cast<NSString>(content);
  return NSString::stringWithString(content->description());
}

}  // namespace NSDictionary_QVUIAdditions

namespace NSArray_QVUIAdditions {

Ref<NSMutableArray> qvDeviceCustomizedArray(const Ref<NSArray>& array) {
  return qvDeviceCustomizedArrayWithSuffix(array, UIDevice_QVAdditions::qvDeviceNameSuffix().value_or(""));
}

Ref<NSMutableArray> qvDeviceCustomizedArrayWithSuffix(const Ref<NSArray>& array, const std::string& deviceSuffix) {
  auto customized = NSMutableArray::array();
  // A null array gives an empty one, so callers can add to the result without a check.
  if (!array) return customized;
  for (const auto& element : *array)
    customized->addObject(NSDictionary_QVUIAdditions::qvDeviceCustomizedObjectWithSuffix(element, deviceSuffix));
  return customized;
}

}  // namespace NSArray_QVUIAdditions
