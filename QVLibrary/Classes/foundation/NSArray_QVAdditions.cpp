/*
 * Builds, reads, copies, searches and edits arrays through free functions. Those that take an
 * array accept nil and answer with an empty, zero, nil or not-found result, or do nothing. Numeric
 * lists hold text: the builders format numbers through arrayOfStrings and qvFloatAtIndex parses
 * them back, so only the printed digits survive. Deep copying and key clean-up recurse through
 * nested arrays and hand dictionaries to the dictionary additions.
 */
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NSArray_QVAdditions {
namespace {
Ref<NSMutableArray> arrayOfStrings(NSInteger n, const std::function<std::string(NSInteger)>& text) {
  auto array = NSMutableArray::array();
  // The text is asked for once per index, in ascending order; with n zero or negative the loop
  // never runs and the array stays empty.
  for (NSInteger i = 0; i < n; ++i) array->addObject(NSString::stringWithString(text(i)));
  return array;
}
}  // namespace

Ref<NSMutableArray> zeroArrayWithLength(NSInteger n) {
  return arrayOfStrings(n, [](NSInteger) { return std::string("0"); });
}

Ref<NSMutableArray> constantDoubleArrayWithLengthValue(NSInteger n, double value) {
  // Formatted once and shared by all elements. "%g" keeps six significant digits, so 0.1234567 is
  // stored as "0.123457".
  std::string text = NSStringWithFormat("%g", value);
  return arrayOfStrings(n, [&](NSInteger) { return text; });
}

Ref<NSMutableArray> integerArrayWithLengthBlock(NSInteger n, const std::function<int(NSInteger)>& block) {
  // A missing block gives "0" for each index.
  return arrayOfStrings(n, [&](NSInteger i) { return NSStringWithFormat("%d", block ? block(i) : 0); });
}

float qvFloatAtIndex(const Ref<NSArray>& array, NSUInteger i) {
  if (!array) return 0;
  auto element = array->objectAtIndex(i);
  // Goes through the description, so any element whose text reads as a number will do, not just
  // strings.
  return element ? NSNumberText::floatFromDouble(NSNumberText::readDouble(element->description())) : 0.0f;
}

std::string qvStringByJoiningComponentsWithSeparator(const Ref<NSArray>& array, const std::string& separator) {
  return array ? array->componentsJoinedByString(separator) : std::string();
}

NSRange qvRange(const Ref<NSArray>& array) { return NSMakeRange(0, array ? array->count() : 0); }

Ref<NSMutableArray> qvFilteredArrayUsingBlock(const Ref<NSArray>& array,
                                              const std::function<bool(const Ref<NSObject>&)>& block) {
  auto result = NSMutableArray::array();
  // Without a block the result is empty, not an unfiltered copy.
  if (!array || !block) return result;
  for (const auto& element : *array) {
    if (block(element)) result->addObject(element);
  }
  return result;
}

Ref<NSObject> qvRandomObject(const Ref<NSArray>& array) {
  // An empty array has nothing to pick (and a modulo by its count would divide by zero).
  if (!checkCondition(array && array->count() > 0)) return nullptr;
  // The remainder keeps the index in range: a random 17 with 5 elements picks index 2.
  return array->objectAtIndex(QVRandomSource::random32() % array->count());
}

Ref<NSMutableArray> copyQVDeepMutable(const Ref<NSArray>& array) {
  auto result = NSMutableArray::array();
  if (!array) return result;
  for (const auto& element : *array) {
    Ref<NSObject> copy;
    // Arrays and dictionaries are tried before the general copies, so that their contents are
    // copied as well as the container.
    if (auto nested = cast<NSArray>(element)) {
      copy = copyQVDeepMutable(nested);
    } else if (auto dictionary = cast<NSDictionary>(element)) {
      copy = NSDictionary_QVAdditions::copyQVDeepMutable(dictionary);
    } else if (element->respondsToMutableCopy()) {
      copy = element->mutableCopy();
    } else if (element->respondsToCopy()) {
      copy = element->copy();
    }
    // An element that cannot be copied stays itself, as in the dictionaries' deep copies.
    result->addObject(copy ? copy : element);
  }
  return result;
}

NSUInteger qvIndexOfObjectWithStringValueForKey(const Ref<NSArray>& array, const std::string& text,
                                                const std::string& key) {
  if (!array) return NSNotFound;
  for (NSUInteger i = 0; i < array->count(); ++i) {
    const Ref<NSObject>& element = array->objects()[i];
    // Elements without the key are skipped before valueForKey is asked for it.
    if (!respondsToSelector(element, key)) continue;
    // A value that is not a string casts to nil and never matches, even if it would print as the
    // text.
    auto value = cast<NSString>(valueForKey(element, key));
    if (value && value->string() == text) return i;
  }
  return NSNotFound;
}

void qvRemoveExtensionFromKeys(const Ref<NSArray>& array, const std::string& extension) {
  if (!array) return;
  for (const auto& element : *array) {
    if (auto nested = cast<NSArray>(element)) {
      // Immutable arrays are walked too, since the mutable dictionaries inside them can be changed
      // in place; immutable dictionaries are passed over.
      qvRemoveExtensionFromKeys(nested, extension);
    } else if (auto dictionary = cast<NSMutableDictionary>(element)) {
      NSMutableDictionary_QVAdditions::qvRemoveExtensionFromKeys(dictionary, extension);
    }
  }
}

Ref<NSArray> qvSortedArrayByAddress(const Ref<NSArray>& array) {
  if (!array) return NSArray::array();
  auto identity = [](const Ref<NSObject>& o) -> uint64_t {
    // A dynamic cast, because the identity is a separate base class that NSObject knows nothing
    // of. In a mixed array, identities and addresses are compared as plain numbers.
    if (auto stable = dynamic_cast<const QVStableIdentity*>(o.get())) return stable->qvStableIdentity();
    return reinterpret_cast<uintptr_t>(o.get());
  };
  std::vector<Ref<NSObject>> sorted = array->objects();
  // Elements with equal identities, such as one object listed twice, keep their relative order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Ref<NSObject>& a, const Ref<NSObject>& b) { return identity(a) < identity(b); });
  return alloc<NSArray>(std::move(sorted));
}

Ref<NSObject> qvObjectAtIndexMappingNullToNil(const Ref<NSArray>& array, NSUInteger index) {
  if (!array) return nullptr;
  auto element = array->objectAtIndex(index);
  return NSIsNullOrNil(element) ? nullptr : element;
}

}  // namespace NSArray_QVAdditions

namespace NSMutableArray_QVAdditions {

void insertObjectsFromArrayAtIndex(const Ref<NSMutableArray>& array, const Ref<NSArray>& objects, NSUInteger index) {
  if (!array || !objects) return;
  // A copy of the list first: inserting an array into itself must not see its own insertions.
  std::vector<Ref<NSObject>> items = objects->objects();
  // Advancing the index keeps the order: x, y put at 1 into [a, b] gives [a, x, y, b].
  for (const auto& object : items) array->insertObjectAtIndex(object, index++);
}

void qvAddObjectWithMax(const Ref<NSMutableArray>& array, const Ref<NSObject>& object, NSInteger max) {
  if (!array) return;
  // Adding comes first, so with max 3, [a, b, c] plus d becomes [b, c, d]. The count is compared
  // as signed, since a negative max would turn into a huge unsigned limit, and the test for zero
  // ends the loop.
  array->addObject(object);
  while (array->count() > 0 && static_cast<NSInteger>(array->count()) > max) array->removeObjectAtIndex(0);
}

void qvSetObjectAtIndex(const Ref<NSMutableArray>& array, const Ref<NSObject>& object, NSUInteger index) {
  if (!array || !object) return;
  if (index < array->count()) {
    array->replaceObjectAtIndexWithObject(index, object);
    return;
  }
  while (array->count() < index) array->addObject(NSNull::null());
  // The count now equals the index, so appending lands there: index 3 in [a] gives [a, null, null,
  // object].
  array->addObject(object);
}

}  // namespace NSMutableArray_QVAdditions
