#pragma once
// Additions to arrays: numeric lists as arrays of strings read as floats, joining, filtering,
// random picks, deep copies, padding with the null object and a stable order for touches.

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSRange.h"

// Objects that carry an identity that stays the same while they live (a touch's id), so that
// pairing code sees them in the same order on every call.
class QVStableIdentity {
 public:
  virtual ~QVStableIdentity() = default;
  virtual uint64_t qvStableIdentity() const = 0;
};

namespace NSArray_QVAdditions {

// n copies of the string "0"; empty for n <= 0.
Ref<NSMutableArray> zeroArrayWithLength(NSInteger n);
// n copies of "%g" of the value.
Ref<NSMutableArray> constantDoubleArrayWithLengthValue(NSInteger n, double value);
// "%d" of the block's answer for each index 0 to n - 1.
Ref<NSMutableArray> integerArrayWithLengthBlock(NSInteger n, const std::function<int(NSInteger)>& block);

// The float value of element i, read from its description (0 outside the array, after a report).
float qvFloatAtIndex(const Ref<NSArray>& array, NSUInteger i);
// The elements' descriptions joined with the separator; the empty string for an empty array.
std::string qvStringByJoiningComponentsWithSeparator(const Ref<NSArray>& array, const std::string& separator);
NSRange qvRange(const Ref<NSArray>& array);
// The elements for which the block answers true, in order.
Ref<NSMutableArray> qvFilteredArrayUsingBlock(const Ref<NSArray>& array,
                                              const std::function<bool(const Ref<NSObject>&)>& block);
// A uniformly random element; for an empty array, an error-condition report and nil.
Ref<NSObject> qvRandomObject(const Ref<NSArray>& array);
// A new mutable array: each element replaced by its own deep mutable copy where it has one (arrays
// and dictionaries), else its mutable copy, else its copy; an element that cannot be copied at all
// is kept as the same object.
Ref<NSMutableArray> copyQVDeepMutable(const Ref<NSArray>& array);
// The index of the first element that answers the key (a declared property) with a string equal to
// the text; NSNotFound when none.
NSUInteger qvIndexOfObjectWithStringValueForKey(const Ref<NSArray>& array, const std::string& text,
                                                const std::string& key);
// Passes the suffix removal on to every element that does it: mutable dictionaries and arrays.
void qvRemoveExtensionFromKeys(const Ref<NSArray>& array, const std::string& extension);
// A copy sorted ascending by each element's stable identity (objects without one by address), so
// that the same objects come out in the same order on every call.
Ref<NSArray> qvSortedArrayByAddress(const Ref<NSArray>& array);

// The element, or nil for the null object (and outside the array, after a report).
Ref<NSObject> qvObjectAtIndexMappingNullToNil(const Ref<NSArray>& array, NSUInteger index);

}  // namespace NSArray_QVAdditions

namespace NSMutableArray_QVAdditions {

// Inserts the array's objects, in their order, at index, index + 1, ...
void insertObjectsFromArrayAtIndex(const Ref<NSMutableArray>& array, const Ref<NSArray>& objects, NSUInteger index);
// Appends the object, then drops objects from the front while more than max remain: a queue of the
// newest max entries (empty for max <= 0).
void qvAddObjectWithMax(const Ref<NSMutableArray>& array, const Ref<NSObject>& object, NSInteger max);
// Puts the object at the index, padding a shorter array with null objects up to it.
void qvSetObjectAtIndex(const Ref<NSMutableArray>& array, const Ref<NSObject>& object, NSUInteger index);

}  // namespace NSMutableArray_QVAdditions
