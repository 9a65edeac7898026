#pragma once
// Unordered collections of distinct objects (distinct by isEqual and hash). Walks follow the order in
// which members were first added, so they are deterministic. NSSet cannot change; NSMutableSet can.

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class NSArray;

class NSSet : public NSObject {
  NS_CLASS(NSSet, NSObject)
 public:
  using const_iterator = std::vector<Ref<NSObject>>::const_iterator;

  static Ref<NSSet> set() { return alloc<NSSet>(); }
  static Ref<NSSet> setWithObject(const Ref<NSObject>& object);
  static Ref<NSSet> setWithObjects(std::initializer_list<Ref<NSObject>> objects);
  static Ref<NSSet> setWithArray(const Ref<NSArray>& array);
  static Ref<NSSet> setWithSet(const Ref<NSSet>& set);

  NSUInteger count() const { return members_.size(); }
  bool containsObject(const Ref<NSObject>& object) const { return position(object.get()) < members_.size(); }
  // The member equal to the object, or nil.
  Ref<NSObject> member(const Ref<NSObject>& object) const;
  Ref<NSObject> anyObject() const { return members_.empty() ? nullptr : members_.front(); }
  Ref<NSArray> allObjects() const;
  const std::vector<Ref<NSObject>>& objects() const { return members_; }
  const_iterator begin() const { return members_.begin(); }
  const_iterator end() const { return members_.end(); }

  bool isEqualToSet(const Ref<NSSet>& other) const { return other && isEqual(other.get()); }
  bool isSubsetOfSet(const Ref<NSSet>& other) const;
  bool intersectsSet(const Ref<NSSet>& other) const;
  Ref<NSSet> setByAddingObject(const Ref<NSObject>& object) const;

  // "{(\n    a,\n    b\n)}"
  std::string description() const override { return descriptionAtLevel(0); }
  std::string descriptionAtLevel(unsigned level) const;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return members_.size(); }
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  std::size_t position(const NSObject* object) const;
  void add(const Ref<NSObject>& object);
  void remove(const NSObject* object);
  void assign(const std::vector<Ref<NSObject>>& members);

  std::vector<Ref<NSObject>> members_;
  std::unordered_multimap<std::size_t, std::size_t> index_;  // member hash -> position
};

class NSMutableSet : public NSSet {
  NS_CLASS(NSMutableSet, NSSet)
 public:
  static Ref<NSMutableSet> set() { return alloc<NSMutableSet>(); }
  static Ref<NSMutableSet> setWithCapacity(NSUInteger) { return alloc<NSMutableSet>(); }
  static Ref<NSMutableSet> setWithObjects(std::initializer_list<Ref<NSObject>> objects);
  static Ref<NSMutableSet> setWithArray(const Ref<NSArray>& array);
  static Ref<NSMutableSet> setWithSet(const Ref<NSSet>& set);

  // nil is reported and not added; an object equal to a member leaves the member in place.
  void addObject(const Ref<NSObject>& object) { add(object); }
  void removeObject(const Ref<NSObject>& object) { remove(object.get()); }
  void removeAllObjects();
  void addObjectsFromArray(const Ref<NSArray>& array);
  void unionSet(const Ref<NSSet>& other);
  void minusSet(const Ref<NSSet>& other);
  void intersectSet(const Ref<NSSet>& other);
  void setSet(const Ref<NSSet>& other);
};
