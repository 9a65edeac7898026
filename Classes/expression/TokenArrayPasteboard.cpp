/*
 * Puts token arrays on the general pasteboard and reads them back under strict limits. Writing
 * offers plain text beside the archive. Reading passes three gates in order: the unarchiver with
 * its class list, the test that the root is an array, and the Inspector's walk over the contents.
 * Failing any of them gives null, so a caller gets the whole array or nothing.
 */
#include "Classes/expression/TokenArrayPasteboard.h"

#include <set>

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIPasteboard.h"

namespace TokenArrayPasteboard {
namespace {

// The classes an archived token array may hold besides arrays, dictionaries, strings and numbers.
const std::set<std::string>& allowedClassNames() {
  static const std::set<std::string> names = {"Token", "NamedExpression", "Number", "ApproximateNumber",
                                              "QVComplexMatrix"};
  return names;
}

// Walks what was decoded: the unarchiver always allows a few more value classes (data, dates,
// sets, null) than a token array may hold, and knows nothing of our size bounds.
class Inspector {
 public:
  // Visits the object and what it contains depth first, stopping at the first refusal. The count
  // runs on across the whole walk, so each array needs a fresh Inspector.
  bool accepts(const Ref<NSObject>& object, size_t depth) {
    if (!object) return true;
    // The root array counts as an object at depth 0, leaving room for 999 tokens without
    // attributes. The depth bound also ends the walk through a container that holds itself.
    if (++objects_ > kMaxPastedObjects || depth > kMaxPastedNesting) return false;
    if (cast<NSString>(object) || cast<NSNumber>(object)) return true;
    if (auto array = cast<NSArray>(object)) {
      for (const auto& item : *array) {
        if (!accepts(item, depth + 1)) return false;
      }
      return true;
    }
    if (auto dictionary = cast<NSDictionary>(object)) {
      for (const auto& [key, value] : *dictionary) {
        if (!accepts(key, depth + 1) || !accepts(value, depth + 1)) return false;
      }
      return true;
    }
    if (!allowedClassNames().count(object->className())) return false;
    // Attributes hang off the token and not off the array, so they must be walked explicitly to
    // fall under the same bounds.
    if (auto token = cast<Token>(object)) return accepts(token->existingAttributeDictionary(), depth + 1);
    return true;
  }

 private:
  size_t objects_ = 0;
};

}  // namespace

void writeTokenArray(const std::string& text, const Ref<NSArray>& tokens) {
  UIPasteboard::Item item{{UIPasteboardTypeText, NSString::stringWithString(text)}};
  // If archiving fails, the item still goes out with its text alone.
  if (auto archive = NSKeyedArchiver::archivedDataWithRootObject(tokens)) item[kTokenArrayType] = archive;
  UIPasteboard::generalPasteboard()->setItems({item});
}

Ref<NSArray> readTokenArray() {
  auto data = UIPasteboard::generalPasteboard()->dataForPasteboardType(kTokenArrayType);
  if (!data) return nullptr;
  auto decoded = NSKeyedUnarchiver::unarchivedObjectOfClassesFromData(allowedClassNames(), data);
  auto array = cast<NSArray>(decoded);
  if (!array) return nullptr;
  Inspector inspector;
  if (!inspector.accepts(array, 0)) return nullptr;
  return array;
}

}  // namespace TokenArrayPasteboard
