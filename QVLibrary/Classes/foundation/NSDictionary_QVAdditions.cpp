/*
 * Builds dictionaries from text, reads floats out of them, copies them deeply and shortens their
 * keys. Copying and key shortening recurse into nested dictionaries, and the mutable copy and the
 * shortening also go through arrays by way of NSArray_QVAdditions, so a tree must not contain
 * itself. Copies are new dictionaries, while shortening changes the given one in place.
 */
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"

#include <limits>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVTextComponents.h"

namespace NSDictionary_QVAdditions {

Ref<NSMutableDictionary> qvDictionaryWithString(const std::string& text) {
  auto dictionary = NSMutableDictionary::dictionary();
  for (const std::string& word :
       QVTextComponents::componentsSeparatedByCharacters(text, QVTextComponents::QVWhiteSpaceSeparators)) {
    std::vector<std::string> parts = QVTextComponents::componentsSeparatedByCharacters(word, "=");
    if (parts.size() == 1) {
      dictionary->setObjectForKey(NSNull::null(), word);
    } else {
      // The word "b=" splits into "b" and an empty part, so b maps to the empty string and not to
      // the null object.
      dictionary->setObjectForKey(NSString::stringWithString(parts[1]), parts[0]);
    }
  }
  return dictionary;
}

// Reading the description lets numbers and numeric strings serve alike. A null dictionary counts
// as a missing key, and -infinity keeps that apart from a stored 0.
float qvFloatForKey(const Ref<NSDictionary>& dictionary, const std::string& key) {
  auto value = dictionary ? dictionary->objectForKey(key) : nullptr;
  if (!value) return -std::numeric_limits<float>::infinity();
  return NSNumberText::floatFromDouble(NSNumberText::readDouble(value->description()));
}

Ref<NSDictionary> copyQVDeep(const Ref<NSDictionary>& dictionary) {
  auto result = NSMutableDictionary::dictionary();
  if (dictionary) {
    for (const auto& [key, value] : *dictionary) {
      Ref<NSObject> copy;
      // Tested before respondsToCopy, since a plain copy() would bypass this recursion. Arrays are
      // not recursed into here.
      if (auto nested = cast<NSDictionary>(value)) {
        copy = copyQVDeep(nested);
      } else if (value->respondsToCopy()) {
        copy = value->copy();
      }
      result->setObjectForKey(copy ? copy : value, key);
    }
  }
  return cast<NSDictionary>(result->copy());
}

Ref<NSMutableDictionary> copyQVDeepMutable(const Ref<NSDictionary>& dictionary) {
  auto result = NSMutableDictionary::dictionary();
  if (!dictionary) return result;
  for (const auto& [key, value] : *dictionary) {
    Ref<NSObject> copy;
    if (auto array = cast<NSArray>(value)) {
      copy = NSArray_QVAdditions::copyQVDeepMutable(array);
    } else if (auto nested = cast<NSDictionary>(value)) {
      copy = copyQVDeepMutable(nested);
    } else if (value->respondsToCopy()) {
      copy = value->copy();
    }
    result->setObjectForKey(copy ? copy : value, key);
  }
  return result;
}

}  // namespace NSDictionary_QVAdditions

namespace NSMutableDictionary_QVAdditions {

void qvRemoveExtensionFromKeys(const Ref<NSMutableDictionary>& dictionary, const std::string& extension) {
  if (!dictionary) return;
  // An empty suffix would make the new key equal the old one, and the removal would then delete
  // the value just set.
  if (!extension.empty()) {
    // A snapshot, because the loop adds and removes keys of the dictionary it walks.
    std::vector<std::pair<Ref<NSObject>, Ref<NSObject>>> entries = dictionary->entries();
    for (const auto& [key, value] : entries) {
      auto text = cast<NSString>(key);
      if (!text || !text->hasSuffix(extension)) continue;
      // With the suffix "-wide", the key "row-wide" becomes "row".
      std::string shorter = text->string().substr(0, text->string().size() - extension.size());
      dictionary->setObjectForKey(value, shorter);
      dictionary->removeObjectForKey(key);
    }
  }
  // Entries are read again after the renaming, so a value that was replaced is not visited.
  for (const auto& [key, value] : std::vector(dictionary->entries())) {
    if (auto nested = cast<NSMutableDictionary>(value)) {
      qvRemoveExtensionFromKeys(nested, extension);
    } else if (auto array = cast<NSArray>(value)) {
      NSArray_QVAdditions::qvRemoveExtensionFromKeys(array, extension);
    }
  }
}

}  // namespace NSMutableDictionary_QVAdditions
