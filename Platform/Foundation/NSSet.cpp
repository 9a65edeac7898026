/*
 * Keeps the members in a vector, in the order they were added, beside a multimap from hash to
 * vector position that speeds up lookups. Lookups go through position, while add, remove and
 * assign keep the vector and the index in step; union, minus and intersection are built on these.
 * The index holds the hash taken when a member was added, so a member's hash must not change while
 * it is in the set.
 */
#include "Platform/Foundation/NSSet.h"

#include <cstdio>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCollectionDescription.h"

NS_REGISTER_CLASS(NSSet);
NS_REGISTER_CLASS(NSMutableSet);

Ref<NSSet> NSSet::setWithObject(const Ref<NSObject>& object) { return setWithObjects({object}); }

Ref<NSSet> NSSet::setWithObjects(std::initializer_list<Ref<NSObject>> objects) {
  auto s = alloc<NSSet>();
  for (const auto& object : objects) s->add(object);
  return s;
}

Ref<NSSet> NSSet::setWithArray(const Ref<NSArray>& array) {
  auto s = alloc<NSSet>();
  if (array) s->assign(array->objects());
  return s;
}

Ref<NSSet> NSSet::setWithSet(const Ref<NSSet>& set) {
  auto s = alloc<NSSet>();
  if (set) s->assign(set->members_);
  return s;
}

// Unequal objects can share a hash, so candidates are confirmed with NSObjectsEqual. The member
// count stands for "absent", for null as well, so callers compare the result with members_.size().
std::size_t NSSet::position(const NSObject* object) const {
  if (!object) return members_.size();
  const auto [first, last] = index_.equal_range(object->hash());
  for (auto it = first; it != last; ++it)
    if (NSObjectsEqual(members_[it->second].get(), object)) return it->second;
  return members_.size();
}

void NSSet::add(const Ref<NSObject>& object) {
  if (!object) {
    std::fprintf(stderr, "-[%s addObject:]: nil is not added\n", className().c_str());
    return;
  }
  if (position(object.get()) < members_.size()) return;
  // The size before the push is the position the new member will get: with two members already
  // there, it is indexed at 2.
  index_.emplace(object->hash(), members_.size());
  members_.push_back(object);
}

void NSSet::remove(const NSObject* object) {
  const std::size_t at = position(object);
  if (at >= members_.size()) return;
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(at));
  // Erasing moves later members down: taking out position 1 of 4 turns 2 and 3 into 1 and 2. The
  // whole index is rebuilt to match, so a removal takes linear time.
  index_.clear();
  for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i]->hash(), i);
}

// Refilling through add keeps the first of equal objects and skips nulls with a report.
void NSSet::assign(const std::vector<Ref<NSObject>>& members) {
  const std::vector<Ref<NSObject>> kept = members;  // may be this set's own
  members_.clear();
  index_.clear();
  for (const auto& object : kept) add(object);
}

Ref<NSObject> NSSet::member(const Ref<NSObject>& object) const {
  const std::size_t at = position(object.get());
  return at < members_.size() ? members_[at] : nullptr;
}

Ref<NSArray> NSSet::allObjects() const { return alloc<NSArray>(members_); }

bool NSSet::isSubsetOfSet(const Ref<NSSet>& other) const {
  // A null set counts as empty, so an empty set is still a subset of it.
  if (!other) return members_.empty();
  for (const auto& m : members_)
    if (!other->containsObject(m)) return false;
  return true;
}

bool NSSet::intersectsSet(const Ref<NSSet>& other) const {
  if (!other) return false;
  for (const auto& m : members_)
    if (other->containsObject(m)) return true;
  return false;
}

Ref<NSSet> NSSet::setByAddingObject(const Ref<NSObject>& object) const {
  auto s = alloc<NSSet>();
  s->assign(members_);
  s->add(object);
  return s;
}

std::string NSSet::descriptionAtLevel(unsigned level) const {
  return NSCollectionDescription::ofList(members_, level, "{(", ")}");
}

bool NSSet::isEqual(const NSObject* other) const {
  if (other == this) return true;
  const auto* set = dynamic_cast<const NSSet*>(other);
  // Members are distinct within a set, so equal counts plus finding all of these members in the
  // other set prove equality without a check the other way.
  if (!set || set->members_.size() != members_.size()) return false;
  for (const auto& m : members_)
    if (set->position(m.get()) >= set->members_.size()) return false;
  return true;
}

Ref<NSObject> NSSet::copy() const {
  if (!isKindOfClass<NSMutableSet>()) return std::const_pointer_cast<NSObject>(shared_from_this());
  auto s = alloc<NSSet>();
  s->members_ = members_;
  s->index_ = index_;
  return s;
}

Ref<NSObject> NSSet::mutableCopy() const {
  auto s = alloc<NSMutableSet>();
  s->members_ = members_;
  s->index_ = index_;
  return s;
}

Ref<NSMutableSet> NSMutableSet::setWithObjects(std::initializer_list<Ref<NSObject>> objects) {
  auto s = alloc<NSMutableSet>();
  for (const auto& object : objects) s->add(object);
  return s;
}

Ref<NSMutableSet> NSMutableSet::setWithArray(const Ref<NSArray>& array) {
  auto s = alloc<NSMutableSet>();
  if (array) s->assign(array->objects());
  return s;
}

Ref<NSMutableSet> NSMutableSet::setWithSet(const Ref<NSSet>& set) {
  auto s = alloc<NSMutableSet>();
  if (set) s->assign(set->objects());
  return s;
}

void NSMutableSet::removeAllObjects() {
  members_.clear();
  index_.clear();
}

void NSMutableSet::addObjectsFromArray(const Ref<NSArray>& array) {
  if (!array) return;
  for (const auto& object : *array) add(object);
}

void NSMutableSet::unionSet(const Ref<NSSet>& other) {
  if (!other || other.get() == this) return;
  for (const auto& object : *other) add(object);
}

void NSMutableSet::minusSet(const Ref<NSSet>& other) {
  if (!other) return;
  if (other.get() == this) return removeAllObjects();
  // Survivors are gathered first because removing during the walk would invalidate its iterator.
  std::vector<Ref<NSObject>> kept;
  for (const auto& m : members_)
    if (!other->containsObject(m)) kept.push_back(m);
  assign(kept);
}

void NSMutableSet::intersectSet(const Ref<NSSet>& other) {
  if (other.get() == this) return;
  std::vector<Ref<NSObject>> kept;
  // With a null set nothing is kept, so the receiver ends up empty.
  for (const auto& m : members_)
    if (other && other->containsObject(m)) kept.push_back(m);
  assign(kept);
}

void NSMutableSet::setSet(const Ref<NSSet>& other) {
  if (other.get() == this) return;
  assign(other ? other->objects() : std::vector<Ref<NSObject>>{});
}
