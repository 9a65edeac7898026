/*
 * Keeps ordered collections in a single vector of shared references, objects_, which the immutable
 * class fills while it is set up and the mutable class then edits in place. Constructors and
 * initialisers filter nil out and the editing methods refuse it, so reading code can dereference
 * an element without a check. Indexes are tested before the vector is touched; a bad one goes to
 * reportRange, after which the caller gets nil, a clipped result or no change. Both sorts share
 * one merge sort, and copies share the elements rather than duplicating them.
 */
#include "Platform/Foundation/NSArray.h"

#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCollectionDescription.h"
#include "Platform/Foundation/NSIndexSet.h"

NS_REGISTER_CLASS(NSArray);
NS_REGISTER_CLASS(NSMutableArray);

namespace {

// Keeps the order of what remains, so elements after a nil move down one place: {a, nil, b}
// becomes {a, b}, with one message printed under the operation's name.
std::vector<Ref<NSObject>> withoutNils(std::initializer_list<Ref<NSObject>> objects, const char* operation) {
  std::vector<Ref<NSObject>> kept;
  kept.reserve(objects.size());
  for (const auto& object : objects) {
    if (object) {
      kept.push_back(object);
    } else {
      std::fprintf(stderr, "%s: a nil element is left out\n", operation);
    }
  }
  return kept;
}

// A bottom-up merge sort. Unlike std::sort and std::stable_sort it stays within the range whatever the
// comparator answers, so a comparator that is not a strict order gives some order, never a crash.
void mergeSort(std::vector<Ref<NSObject>>& objects, const NSComparator& comparator) {
  const std::size_t n = objects.size();
  std::vector<Ref<NSObject>> buffer(n);
  // Each pass merges neighbouring sorted runs of the current width, then doubles it. Five elements
  // take passes of width 1, 2 and 4; none or one takes no pass at all.
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t left = 0; left < n; left += 2 * width) {
      // Both bounds are cut to n because the last runs may be short or missing. With n = 5, width
      // = 2 and left = 4, middle and right are both 5, so the lone element is simply carried over.
      const std::size_t middle = std::min(left + width, n), right = std::min(left + 2 * width, n);
      std::size_t i = left, j = middle, k = left;
      while (i < middle && j < right) {
        // Take from the right run only when it is strictly smaller: that keeps equal elements in order.
        if (comparator(objects[j], objects[i]) == NSOrderedAscending) {
          buffer[k++] = std::move(objects[j++]);
        } else {
          buffer[k++] = std::move(objects[i++]);
        }
      }
      while (i < middle) buffer[k++] = std::move(objects[i++]);
      while (j < right) buffer[k++] = std::move(objects[j++]);
    }
    // The merged pass becomes the input of the next one, and the emptied references serve as its
    // buffer. Swapping after the last pass as well leaves the result in objects.
    objects.swap(buffer);
  }
}

}  // namespace

// Nil is dropped here without a message; factories that want it reported run withoutNils first.
// This filter also covers vectors handed in directly, such as those from arrayWithVector.
NSArray::NSArray(std::vector<Ref<NSObject>> objects) : objects_(std::move(objects)) {
  std::erase_if(objects_, [](const Ref<NSObject>& object) { return !object; });
}

Ref<NSArray> NSArray::arrayWithObject(const Ref<NSObject>& object) { return arrayWithObjects({object}); }
Ref<NSArray> NSArray::arrayWithObjects(std::initializer_list<Ref<NSObject>> objects) {
  return alloc<NSArray>(withoutNils(objects, "+[NSArray arrayWithObjects:]"));
}
Ref<NSArray> NSArray::arrayWithArray(const Ref<NSArray>& array) {
  return alloc<NSArray>(array ? array->objects_ : std::vector<Ref<NSObject>>{});
}

// A nil argument leaves the present contents as they are, which is an empty array straight after
// allocation.
Ref<NSArray> NSArray::initWithArray(const Ref<NSArray>& array) {
  if (array) objects_ = array->objects_;
  return self<NSArray>();
}

Ref<NSArray> NSArray::initWithObjects(std::initializer_list<Ref<NSObject>> objects) {
  objects_ = withoutNils(objects, "-[NSArray initWithObjects:]");
  return self<NSArray>();
}

// The upper bound is computed as a signed number so that an empty array prints [0 .. -1] instead
// of a huge unsigned value.
void NSArray::reportRange(const char* operation, NSUInteger index) const {
  std::fprintf(stderr, "-[%s %s]: index %lu beyond bounds [0 .. %ld]\n", className().c_str(), operation, index,
               static_cast<long>(objects_.size()) - 1);
}

// The typed objectAtIndex in the header casts this result, so nil there means either a bad index
// or an element of another type.
Ref<NSObject> NSArray::objectAtIndexChecked(NSUInteger index) const {
  if (index >= objects_.size()) {
    reportRange("objectAtIndex:", index);
    return nullptr;
  }
  return objects_[index];
}

NSUInteger NSArray::indexOfObject(const Ref<NSObject>& object) const {
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (NSObjectsEqual(objects_[i], object)) return i;
  return NSNotFound;
}

// Compares addresses, not values, so an equal but distinct object is not found. Since nil is never
// stored, looking for nil gives NSNotFound.
NSUInteger NSArray::indexOfObjectIdenticalTo(const Ref<NSObject>& object) const {
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] == object) return i;
  return NSNotFound;
}

bool NSArray::isEqualToArray(const Ref<NSArray>& other) const { return other && isEqual(other.get()); }

// Mutability plays no part: a mutable and an immutable array with equal elements in the same order
// are equal. The sizes must match before the loop, which indexes both vectors by one counter.
// Equal arrays also have equal hashes, because the hash is the count.
bool NSArray::isEqual(const NSObject* other) const {
  if (other == this) return true;
  const auto* array = dynamic_cast<const NSArray*>(other);
  if (!array || array->objects_.size() != objects_.size()) return false;
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (!NSObjectsEqual(objects_[i], array->objects_[i])) return false;
  return true;
}

Ref<NSArray> NSArray::subarrayWithRange(NSRange range) const {
  // Comparing the length with the room left avoids adding location and length, which could
  // overflow. For five elements, {3, 4} fails because 4 > 2 and is clipped to {3, 2}; a location
  // of 9 becomes {5, 0}, giving an empty array.
  if (range.location > objects_.size() || range.length > objects_.size() - range.location) {
    reportRange("subarrayWithRange:", NSMaxRange(range));
    range.location = std::min<NSUInteger>(range.location, objects_.size());
    range.length = std::min<NSUInteger>(range.length, objects_.size() - range.location);
  }
  const auto first = objects_.begin() + static_cast<std::ptrdiff_t>(range.location);
  return alloc<NSArray>(std::vector<Ref<NSObject>>(first, first + static_cast<std::ptrdiff_t>(range.length)));
}

Ref<NSArray> NSArray::objectsAtIndexes(const Ref<NSIndexSet>& indexes) const {
  std::vector<Ref<NSObject>> picked;
  if (!indexes) return alloc<NSArray>();
  for (const NSRange& r : indexes->ranges()) {
    // One message is printed for each range that runs past the end, naming its last index. With
    // four elements, the range {2, 5} reports index 6 and still picks elements 2 and 3.
    if (NSMaxRange(r) > objects_.size()) reportRange("objectsAtIndexes:", NSMaxRange(r) - 1);
    for (NSUInteger i = r.location; i < std::min<NSUInteger>(NSMaxRange(r), objects_.size()); ++i)
      picked.push_back(objects_[i]);
  }
  return alloc<NSArray>(std::move(picked));
}

// Works on a copy of the vector, so the receiver is unchanged; a nil object gives an array with
// the same elements and no message.
Ref<NSArray> NSArray::arrayByAddingObject(const Ref<NSObject>& object) const {
  auto objects = objects_;
  if (object) objects.push_back(object);
  return alloc<NSArray>(std::move(objects));
}

Ref<NSArray> NSArray::arrayByAddingObjectsFromArray(const Ref<NSArray>& array) const {
  auto objects = objects_;
  if (array) objects.insert(objects.end(), array->objects_.begin(), array->objects_.end());
  return alloc<NSArray>(std::move(objects));
}

Ref<NSArray> NSArray::sortedArrayUsingComparator(const NSComparator& comparator) const {
  auto objects = objects_;
  mergeSort(objects, comparator);
  return alloc<NSArray>(std::move(objects));
}

// The separator goes only between elements, so one element yields its bare description and an
// empty array yields an empty string.
std::string NSArray::componentsJoinedByString(const std::string& separator) const {
  std::string joined;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (i) joined += separator;
    joined += objects_[i]->description();
  }
  return joined;
}

std::string NSArray::descriptionAtLevel(unsigned level) const {
  return NSCollectionDescription::ofList(objects_, level, "(", ")");
}

// An unchanging array can be shared, and const is cast away only to fit the return type. A mutable
// one needs a separate vector, or its later edits would show in the copy.
Ref<NSObject> NSArray::copy() const {
  if (!isKindOfClass<NSMutableArray>()) return std::const_pointer_cast<NSObject>(shared_from_this());
  return alloc<NSArray>(objects_);
}

Ref<NSObject> NSArray::mutableCopy() const { return alloc<NSMutableArray>(objects_); }

Ref<NSMutableArray> NSMutableArray::arrayWithCapacity(NSUInteger capacity) {
  auto array = alloc<NSMutableArray>();
  // The capacity is only a hint. Capping it at 65536 keeps a huge request from reserving huge
  // memory, and the array still grows past it as elements arrive.
  array->objects_.reserve(std::min<NSUInteger>(capacity, 1 << 16));
  return array;
}
Ref<NSMutableArray> NSMutableArray::arrayWithObject(const Ref<NSObject>& object) { return arrayWithObjects({object}); }
Ref<NSMutableArray> NSMutableArray::arrayWithObjects(std::initializer_list<Ref<NSObject>> objects) {
  return alloc<NSMutableArray>(withoutNils(objects, "+[NSMutableArray arrayWithObjects:]"));
}
Ref<NSMutableArray> NSMutableArray::arrayWithArray(const Ref<NSArray>& array) {
  return alloc<NSMutableArray>(array ? array->objects() : std::vector<Ref<NSObject>>{});
}

void NSMutableArray::addObject(const Ref<NSObject>& object) {
  if (!object) {
    std::fprintf(stderr, "-[NSMutableArray addObject:]: nil is not added\n");
    return;
  }
  objects_.push_back(object);
}

void NSMutableArray::insertObjectAtIndex(const Ref<NSObject>& object, NSUInteger index) {
  if (!object) {
    std::fprintf(stderr, "-[NSMutableArray insertObject:atIndex:]: nil is not inserted\n");
    return;
  }
  // An index equal to the count is allowed here, unlike in removal or replacement, and appends the
  // object.
  if (index > objects_.size()) {
    reportRange("insertObject:atIndex:", index);
    return;
  }
  objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void NSMutableArray::removeObjectAtIndex(NSUInteger index) {
  if (index >= objects_.size()) {
    reportRange("removeObjectAtIndex:", index);
    return;
  }
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
}

void NSMutableArray::removeLastObject() {
  if (objects_.empty()) {
    reportRange("removeLastObject", 0);
    return;
  }
  objects_.pop_back();
}

// Nil is tested before the index, so a call wrong on both counts reports only the nil. The old
// element is released when its slot is overwritten.
void NSMutableArray::replaceObjectAtIndexWithObject(NSUInteger index, const Ref<NSObject>& object) {
  if (!object) {
    std::fprintf(stderr, "-[NSMutableArray replaceObjectAtIndex:withObject:]: nil is not stored\n");
    return;
  }
  if (index >= objects_.size()) {
    reportRange("replaceObjectAtIndex:withObject:", index);
    return;
  }
  objects_[index] = object;
}

void NSMutableArray::removeObject(const Ref<NSObject>& object) {
  // The element is held while the others are compared with it, in case it is one of them.
  const Ref<NSObject> held = object;
  std::erase_if(objects_, [&](const Ref<NSObject>& element) { return NSObjectsEqual(element, held); });
}

void NSMutableArray::removeObjectIdenticalTo(const Ref<NSObject>& object) {
  // The argument may refer to a slot of this very array, which the erasure overwrites while it
  // shifts elements down; a local reference keeps the comparison value fixed.
  const Ref<NSObject> held = object;
  std::erase_if(objects_, [&](const Ref<NSObject>& element) { return element == held; });
}

// A range that does not fit removes nothing, whereas subarrayWithRange clips it: with five
// elements, {3, 4} leaves all five in place.
void NSMutableArray::removeObjectsInRange(NSRange range) {
  if (range.location > objects_.size() || range.length > objects_.size() - range.location) {
    reportRange("removeObjectsInRange:", NSMaxRange(range));
    return;
  }
  const auto first = objects_.begin() + static_cast<std::ptrdiff_t>(range.location);
  objects_.erase(first, first + static_cast<std::ptrdiff_t>(range.length));
}

void NSMutableArray::removeObjectsAtIndexes(const Ref<NSIndexSet>& indexes) {
  if (!indexes) return;
  const auto& ranges = indexes->ranges();
  for (auto r = ranges.rbegin(); r != ranges.rend(); ++r) {  // from the back, so indexes stay valid
    // With five elements and the ranges {1, 1} and {3, 4}, the later range goes first: index 6 is
    // reported, elements 3 and 4 are erased, then element 1, leaving the former 0 and 2.
    if (NSMaxRange(*r) > objects_.size()) reportRange("removeObjectsAtIndexes:", NSMaxRange(*r) - 1);
    if (r->location >= objects_.size()) continue;
    const auto first = objects_.begin() + static_cast<std::ptrdiff_t>(r->location);
    const auto last =
        objects_.begin() + static_cast<std::ptrdiff_t>(std::min<NSUInteger>(NSMaxRange(*r), objects_.size()));
    objects_.erase(first, last);
  }
}

void NSMutableArray::addObjectsFromArray(const Ref<NSArray>& array) {
  if (!array) return;
  const std::vector<Ref<NSObject>> added = array->objects();  // the array may be this one
  objects_.insert(objects_.end(), added.begin(), added.end());
}

void NSMutableArray::exchangeObjectAtIndexWithObjectAtIndex(NSUInteger a, NSUInteger b) {
  // Neither slot changes unless both indexes are valid. The larger one is reported, as it is
  // certain to be out of bounds.
  if (a >= objects_.size() || b >= objects_.size()) {
    reportRange("exchangeObjectAtIndex:withObjectAtIndex:", std::max(a, b));
    return;
  }
  std::swap(objects_[a], objects_[b]);
}

// Nil empties the array. The new contents are built as a separate vector before the assignment, so
// passing the array itself leaves it unchanged.
void NSMutableArray::setArray(const Ref<NSArray>& array) {
  objects_ = array ? array->objects() : std::vector<Ref<NSObject>>{};
}

// Elements move out to a buffer during each pass, so the comparator must judge by its two
// arguments and not read this array.
void NSMutableArray::sortUsingComparator(const NSComparator& comparator) { mergeSort(objects_, comparator); }
