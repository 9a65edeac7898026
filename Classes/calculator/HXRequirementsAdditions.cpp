/*
 * Decides which entries of a resource list apply, by comparing their requirement names with a set
 * of met names. The trimming function walks a node recursively and asks
 * meetsRequirementsWithMetSet about strings and dictionaries; a null result tells the level above
 * to drop the node. genericMetRequirements supplies the application's own set. The indirect
 * references swap a string for an entry of the model's shared table, copying arrays and
 * dictionaries because trimming may change an array in place.
 */
#include "Classes/calculator/HXRequirementsAdditions.h"

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
bool isMarkedString(const NSString& text) {
  // Searching backwards from position 0 tests the prefix alone: "Unused title" is marked, "not
  // unused" is not.
  return NSString_QVAdditions::lowercase(text.string()).rfind("unused", 0) == 0;
}

// Other nodes, such as numbers, and null are neither filtered nor searched.
bool takesPart(const Ref<NSObject>& node) {
  return cast<NSDictionary>(node) || cast<NSArray>(node) || cast<NSString>(node);
}
}  // namespace

namespace HXRequirementsAdditions {

std::set<std::string> qvMyRequirements(const NSDictionary& dictionary) {
  std::set<std::string> names;
  auto required = dictionary.objectForKey("requires");
  if (!required) return names;
  if (auto name = cast<NSString>(required)) {
    names.insert(NSString_QVAdditions::lowercase(name->string()));
  } else if (auto list = cast<NSArray>(required)) {
    for (const auto& element : *list) {
      // An element that is not a string takes part through its description.
      if (element) names.insert(NSString_QVAdditions::lowercase(element->description()));
    }
  } else {
    checkCondition(false);
  }
  return names;
}

bool meetsRequirementsWithMetSet(const Ref<NSObject>& node, const std::set<std::string>& metSet) {
  if (auto dictionary = cast<NSDictionary>(node)) {
    // Without "requires" the set of names is empty, the loop does not run and the dictionary
    // applies.
    for (const auto& name : qvMyRequirements(*dictionary)) {
      if (!metSet.count(name)) return false;
    }
    return true;
  }
  if (auto text = cast<NSString>(node)) return !isMarkedString(*text);
  return true;
}

Ref<NSObject> trimmedObjectWithMetSetUnwrapDictionaries(const Ref<NSObject>& node, const std::set<std::string>& metSet,
                                                        bool unwrapDictionaries) {
  if (!node) return nullptr;
  if (cast<NSString>(node)) return meetsRequirementsWithMetSet(node, metSet) ? node : nullptr;
  if (auto dictionary = cast<NSDictionary>(node)) {
    if (!meetsRequirementsWithMetSet(node, metSet)) return nullptr;
    if (!unwrapDictionaries) return node;
    // With "ios7" met, a dictionary requiring "ios7" whose content is "A" becomes "A"; without it
    // the dictionary is dropped above. Content that is itself dropped takes its wrapper with it.
    auto content = dictionary->objectForKey("content");
    if (!content) return node;
    if (!takesPart(content)) return content;
    return trimmedObjectWithMetSetUnwrapDictionaries(content, metSet, unwrapDictionaries);
  }
  if (auto array = cast<NSArray>(node)) {
    auto result = cast<NSMutableArray>(node);
    if (!result) result = NSMutableArray::arrayWithArray(array);
    // Runs from the last index down, so a removal shifts only elements already visited. Testing
    // before the decrement keeps the unsigned index from wrapping on an empty array: a count of 3
    // visits 2, 1, 0.
    for (NSUInteger i = result->count(); i-- > 0;) {
      auto element = result->objectAtIndex(i);
      if (!takesPart(element)) continue;
      auto trimmed = trimmedObjectWithMetSetUnwrapDictionaries(element, metSet, unwrapDictionaries);
      if (trimmed) {
        // A nested mutable array is trimmed in place and comes back as the same object, so only
        // copies and unwrapped content need storing.
        if (trimmed != element) result->replaceObjectAtIndexWithObject(i, trimmed);
      } else {
        result->removeObjectAtIndex(i);
      }
    }
    return result;
  }
  return node;
}

bool isValidRequirementsObject(const Ref<NSObject>& node) {
  if (auto dictionary = cast<NSDictionary>(node)) {
    // A dictionary without "requires" passes without a look at its values.
    if (!dictionary->objectForKey("requires")) return true;
    auto content = dictionary->objectForKey("content");
    return content && (!takesPart(content) || isValidRequirementsObject(content));
  }
  if (auto array = cast<NSArray>(node)) {
    for (const auto& element : *array) {
      if (takesPart(element) && !isValidRequirementsObject(element)) return false;
    }
  }
  return true;
}

bool meetsRequirements(const Ref<NSObject>& node) {
  return meetsRequirementsWithMetSet(node, HXRequirementsProtocolHelper::genericMetRequirements());
}

}  // namespace HXRequirementsAdditions

namespace HXIndirectReferences {

// "colours.indirect" looks up "colours". When the table or the key is absent the string comes back
// with its suffix, so callers must expect a string as well as a container.
Ref<NSObject> stringByReplacingIndirectReferences(const Ref<NSString>& text) {
  static constexpr std::string_view kSuffix = ".indirect";
  if (!text) return nullptr;
  const std::string& value = text->string();
  if (value.size() < kSuffix.size() || value.compare(value.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return text;
  }
  auto table = Model::m()->indirectLookupDictionary();
  auto entry = table ? table->objectForKey(value.substr(0, value.size() - kSuffix.size())) : nullptr;
  if (!entry) return text;
  if (auto array = cast<NSArray>(entry)) return NSArray_QVAdditions::copyQVDeepMutable(array);
  if (auto dictionary = cast<NSDictionary>(entry)) return NSDictionary_QVAdditions::copyQVDeepMutable(dictionary);
  // Any other entry, such as a string, is the table's own object and not a copy.
  return entry;
}

Ref<NSObject> objectByReplacingIndirectReferences(const Ref<NSString>& text) {
  return stringByReplacingIndirectReferences(text);
}

}  // namespace HXIndirectReferences

namespace HXRequirementsProtocolHelper {

std::set<std::string> genericMetRequirements() {
  std::set<std::string> met = {"ios", "complex numbers"};
  // Compared as a number, because as text "10.3" would sort before "7".
  if (NSString::stringWithString(UIDevice::currentDevice()->systemVersion())->doubleValue() >= 7) met.insert("ios7");
  return met;
}

}  // namespace HXRequirementsProtocolHelper
