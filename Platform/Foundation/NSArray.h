#pragma once
// Ordered collections of objects. NSArray cannot change; NSMutableArray can, and whether an array is
// mutable is part of its type. nil cannot be stored (NSNull marks an empty slot). An index out of
// range is reported to standard error and answers nil or changes nothing, never undefined.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Platform/Foundation/NSComparisonResult.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

using NSComparator = std::function<NSComparisonResult(const Ref<NSObject>&, const Ref<NSObject>&)>;

class NSIndexSet;

class NSArray : public NSObject {
  NS_CLASS(NSArray, NSObject)
 public:
  using const_iterator = std::vector<Ref<NSObject>>::const_iterator;

  NSArray() = default;
  explicit NSArray(std::vector<Ref<NSObject>> objects);

  static Ref<NSArray> array() { return alloc<NSArray>(); }
  static Ref<NSArray> arrayWithObject(const Ref<NSObject>& object);
  static Ref<NSArray> arrayWithObjects(std::initializer_list<Ref<NSObject>> objects);
  static Ref<NSArray> arrayWithArray(const Ref<NSArray>& array);
  template <class T>
  static Ref<NSArray> arrayWithVector(const std::vector<Ref<T>>& objects) {
    return alloc<NSArray>(std::vector<Ref<NSObject>>(objects.begin(), objects.end()));
  }
  // Read from a property-list file; nil when it cannot be read or is not an array.
  static Ref<NSArray> arrayWithContentsOfFile(const std::string& path);

  Ref<NSArray> init() { return self<NSArray>(); }
  Ref<NSArray> initWithArray(const Ref<NSArray>& array);
  Ref<NSArray> initWithObjects(std::initializer_list<Ref<NSObject>> objects);

  NSUInteger count() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  template <class T = NSObject>
  Ref<T> objectAtIndex(NSUInteger index) const {
    return std::dynamic_pointer_cast<T>(objectAtIndexChecked(index));
  }
  template <class T = NSObject>
  Ref<T> firstObject() const {
    return objects_.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects_.front());
  }
  template <class T = NSObject>
  Ref<T> lastObject() const {
    return objects_.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects_.back());
  }
  const std::vector<Ref<NSObject>>& objects() const { return objects_; }
  const_iterator begin() const { return objects_.begin(); }
  const_iterator end() const { return objects_.end(); }

  // Found by isEqual; NSNotFound when absent.
  bool containsObject(const Ref<NSObject>& object) const { return indexOfObject(object) != NSNotFound; }
  NSUInteger indexOfObject(const Ref<NSObject>& object) const;
  NSUInteger indexOfObjectIdenticalTo(const Ref<NSObject>& object) const;
  bool isEqualToArray(const Ref<NSArray>& other) const;
  Ref<NSArray> subarrayWithRange(NSRange range) const;
  // The elements at the indexes, in increasing order; indexes past the end are reported and skipped.
  Ref<NSArray> objectsAtIndexes(const Ref<NSIndexSet>& indexes) const;
  Ref<NSArray> arrayByAddingObject(const Ref<NSObject>& object) const;
  Ref<NSArray> arrayByAddingObjectsFromArray(const Ref<NSArray>& array) const;
  // A stable sort: equal elements keep their order. Any comparator is safe, even an inconsistent one.
  Ref<NSArray> sortedArrayUsingComparator(const NSComparator& comparator) const;
  // The elements' descriptions joined with the separator.
  std::string componentsJoinedByString(const std::string& separator) const;

  // Writes the array as an XML property list; NO when it cannot.
  bool writeToFileAtomically(const std::string& path, bool atomically) const;

  std::string description() const override { return descriptionAtLevel(0); }
  std::string descriptionAtLevel(unsigned level) const;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return objects_.size(); }
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  // An immutable array answers itself; copies are shallow.
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;
  // The same as copy, typed.
  Ref<NSArray> copyAsArray() const { return std::static_pointer_cast<NSArray>(copy()); }

 protected:
  Ref<NSObject> objectAtIndexChecked(NSUInteger index) const;
  void reportRange(const char* operation, NSUInteger index) const;
  std::vector<Ref<NSObject>> objects_;
};

class NSMutableArray : public NSArray {
  NS_CLASS(NSMutableArray, NSArray)
 public:
  NSMutableArray() = default;
  explicit NSMutableArray(std::vector<Ref<NSObject>> objects) : NSArray(std::move(objects)) {}

  static Ref<NSMutableArray> array() { return alloc<NSMutableArray>(); }
  static Ref<NSMutableArray> arrayWithCapacity(NSUInteger capacity);
  static Ref<NSMutableArray> arrayWithObject(const Ref<NSObject>& object);
  static Ref<NSMutableArray> arrayWithObjects(std::initializer_list<Ref<NSObject>> objects);
  static Ref<NSMutableArray> arrayWithArray(const Ref<NSArray>& array);
  template <class T>
  static Ref<NSMutableArray> arrayWithVector(const std::vector<Ref<T>>& objects) {
    return alloc<NSMutableArray>(std::vector<Ref<NSObject>>(objects.begin(), objects.end()));
  }

  Ref<NSMutableArray> init() { return self<NSMutableArray>(); }

  // nil is reported and not added.
  void addObject(const Ref<NSObject>& object);
  void insertObjectAtIndex(const Ref<NSObject>& object, NSUInteger index);
  void removeObjectAtIndex(NSUInteger index);
  void removeLastObject();
  void removeAllObjects() { objects_.clear(); }
  void replaceObjectAtIndexWithObject(NSUInteger index, const Ref<NSObject>& object);
  // Removes every element equal to the object.
  void removeObject(const Ref<NSObject>& object);
  void removeObjectIdenticalTo(const Ref<NSObject>& object);
  void removeObjectsInRange(NSRange range);
  // Indexes past the end are reported and skipped.
  void removeObjectsAtIndexes(const Ref<NSIndexSet>& indexes);
  void addObjectsFromArray(const Ref<NSArray>& array);
  void exchangeObjectAtIndexWithObjectAtIndex(NSUInteger a, NSUInteger b);
  void setArray(const Ref<NSArray>& array);
  void sortUsingComparator(const NSComparator& comparator);
};
