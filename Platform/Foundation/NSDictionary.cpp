/*
 * Stores entries in a vector in insertion order and finds them through a multimap from key hash to
 * vector position. Additions by key go through set, which looks for an equal key first, and
 * lookups go through position or findText. The two containers must change together: appending adds
 * one index entry, while removing from the middle shifts positions and so needs reindex. Since the
 * index holds positions rather than pointers, both containers can be copied as they are into
 * another dictionary.
 */
#include "Platform/Foundation/NSDictionary.h"

#include <cstdio>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCollectionDescription.h"
#include "Platform/Foundation/NSString.h"

NS_REGISTER_CLASS(NSDictionary);
NS_REGISTER_CLASS(NSMutableDictionary);

namespace {

const NSString* asString(const NSObject* object) { return dynamic_cast<const NSString*>(object); }

}  // namespace

Ref<NSDictionary> NSDictionary::dictionaryWithObjectForKey(const Ref<NSObject>& object, const Ref<NSObject>& key) {
  auto d = alloc<NSDictionary>();
  d->set(object, key);
  return d;
}

// Pairs are made up to the shorter length: 3 objects with 2 keys are reported and give two pairs.
// If either array is nil, the result is empty and nothing is printed. A repeated key keeps its
// first place and takes the later object.
Ref<NSDictionary> NSDictionary::dictionaryWithObjectsForKeys(const Ref<NSArray>& objects, const Ref<NSArray>& keys) {
  auto d = alloc<NSDictionary>();
  const NSUInteger n = objects && keys ? std::min(objects->count(), keys->count()) : 0;
  if (objects && keys && objects->count() != keys->count())
    std::fprintf(stderr, "+[NSDictionary dictionaryWithObjects:forKeys:]: %lu objects for %lu keys\n", objects->count(),
                 keys->count());
  for (NSUInteger i = 0; i < n; ++i) d->set(objects->objects()[i], keys->objects()[i]);
  return d;
}

Ref<NSDictionary> NSDictionary::dictionaryWithEntries(
    std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  auto d = alloc<NSDictionary>();
  d->setEntries(entries);
  return d;
}

// Makes a new object even from an immutable source, unlike copy, which may answer the receiver.
Ref<NSDictionary> NSDictionary::dictionaryWithDictionary(const Ref<NSDictionary>& dictionary) {
  return alloc<NSDictionary>()->initWithDictionary(dictionary);
}

Ref<NSDictionary> NSDictionary::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  // A nil source leaves the present contents alone; otherwise they are replaced, not merged.
  if (dictionary && dictionary.get() != this) {
    entries_ = dictionary->entries_;
    index_ = dictionary->index_;
  }
  return self<NSDictionary>();
}

// Unequal keys may share a hash, so the hash only narrows the candidates and NSObjectsEqual
// decides. The hash must be the key's own, or an equal entry is missed.
std::size_t NSDictionary::position(const NSObject* key, std::size_t hash) const {
  const auto [first, last] = index_.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (NSObjectsEqual(entries_[it->second].first.get(), key)) return it->second;
  return entries_.size();
}

Ref<NSObject> NSDictionary::find(const NSObject* key) const {
  if (!key) return nullptr;
  const std::size_t at = position(key, key->hash());
  return at < entries_.size() ? entries_[at].second : nullptr;
}

Ref<NSObject> NSDictionary::findText(std::string_view key) const {
  // Searches by text without creating a key object. This works only while hashOfText gives the
  // same value as the hash under which an NSString key was indexed.
  const auto [first, last] = index_.equal_range(NSString::hashOfText(key));
  for (auto it = first; it != last; ++it) {
    // A key of another class can have the same hash; the cast gives null for it and the walk goes
    // on.
    const NSString* string = asString(entries_[it->second].first.get());
    if (string && string->string() == key) return entries_[it->second].second;
  }
  return nullptr;
}

void NSDictionary::set(const Ref<NSObject>& object, const Ref<NSObject>& key) {
  if (!object || !key) {
    std::fprintf(stderr, "-[%s setObject:forKey:]: nil %s is not stored\n", className().c_str(),
                 key ? "object" : "key");
    return;
  }
  const std::size_t hash = key->hash();
  const std::size_t at = position(key.get(), hash);
  // Replacing touches only the value, so the index stays valid and the first key object is kept.
  // Setting a=1, b=2, then a=3 leaves a=3, b=2 in that order.
  if (at < entries_.size()) {
    entries_[at].second = object;
    return;
  }
  // The key is copied so that changing the caller's key later cannot move the entry.
  Ref<NSObject> stored = key->respondsToCopy() ? key->copy() : key;
  // A copy that answers nil falls back to the caller's object, so that no nil key is stored;
  // reindex calls hash on each key without a check.
  if (!stored) stored = key;
  // The size before the append is the position the new entry will take, so the index line must
  // come first.
  index_.emplace(hash, entries_.size());
  entries_.emplace_back(std::move(stored), object);
}

void NSDictionary::setEntries(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  // Pairs are written key first, while set takes the object first.
  for (const auto& [key, value] : entries) set(value, NSString::stringWithString(key));
}

void NSDictionary::remove(const NSObject* key) {
  if (!key) return;
  const std::size_t at = position(key, key->hash());
  if (at >= entries_.size()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  // Erasing moves later entries down: with a, b, c at 0, 1, 2, removing b puts c at 1 while the
  // index still says 2. Each successful removal therefore costs a full rebuild.
  reindex();
}

void NSDictionary::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first->hash(), i);
}

Ref<NSArray> NSDictionary::allKeys() const {
  std::vector<Ref<NSObject>> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return alloc<NSArray>(std::move(keys));
}

Ref<NSArray> NSDictionary::allValues() const {
  std::vector<Ref<NSObject>> values;
  values.reserve(entries_.size());
  for (const auto& entry : entries_) values.push_back(entry.second);
  return alloc<NSArray>(std::move(values));
}

Ref<NSArray> NSDictionary::allKeysForObject(const Ref<NSObject>& object) const {
  std::vector<Ref<NSObject>> keys;
  for (const auto& entry : entries_)
    if (NSObjectsEqual(entry.second, object)) keys.push_back(entry.first);
  return alloc<NSArray>(std::move(keys));
}

bool NSDictionary::isEqual(const NSObject* other) const {
  if (other == this) return true;
  const auto* dictionary = dynamic_cast<const NSDictionary*>(other);
  // With equal counts, finding each entry of this dictionary in the other is enough, so order does
  // not matter. An absent key comes back as nil, which differs from a stored value because set
  // refuses nil.
  if (!dictionary || dictionary->entries_.size() != entries_.size()) return false;
  for (const auto& [key, value] : entries_)
    if (!NSObjectsEqual(dictionary->find(key.get()), value)) return false;
  return true;
}

// The opening brace is not indented, since a nested dictionary starts after " = " on its parent's
// line; the closing brace is indented to this level.
std::string NSDictionary::descriptionAtLevel(unsigned level) const {
  const std::string indent = NSCollectionDescription::indentation(level);
  std::string text = "{\n";
  for (const auto& [key, value] : entries_) {
    text += indent + "    " + NSCollectionDescription::ofElement(key.get(), level + 1) + " = " +
            NSCollectionDescription::ofElement(value.get(), level + 1) + ";\n";
  }
  return text + indent + "}";
}

Ref<NSObject> NSDictionary::copy() const {
  // Sharing is limited to receivers that cannot change. A mutable one gets a separate immutable
  // snapshot whose keys and values are the same objects.
  if (!isKindOfClass<NSMutableDictionary>()) return std::const_pointer_cast<NSObject>(shared_from_this());
  auto d = alloc<NSDictionary>();
  d->entries_ = entries_;
  d->index_ = index_;
  return d;
}

Ref<NSObject> NSDictionary::mutableCopy() const {
  auto d = alloc<NSMutableDictionary>();
  d->entries_ = entries_;
  d->index_ = index_;
  return d;
}

Ref<NSMutableDictionary> NSMutableDictionary::dictionaryWithEntries(
    std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  auto d = alloc<NSMutableDictionary>();
  d->setEntries(entries);
  return d;
}

Ref<NSMutableDictionary> NSMutableDictionary::dictionaryWithDictionary(const Ref<NSDictionary>& dictionary) {
  auto d = alloc<NSMutableDictionary>();
  d->setDictionary(dictionary);
  return d;
}

void NSMutableDictionary::setObjectForKey(const Ref<NSObject>& object, const Ref<NSObject>& key) { set(object, key); }

void NSMutableDictionary::setObjectForKey(const Ref<NSObject>& object, std::string_view key) {
  set(object, NSString::stringWithString(std::string(key)));
}

void NSMutableDictionary::removeObjectForKey(std::string_view key) {
  // A local string is enough here, because remove uses the key only for hashing and comparing and
  // does not keep it.
  const NSString text{std::string(key)};
  remove(&text);
}

void NSMutableDictionary::removeObjectsForKeys(const Ref<NSArray>& keys) {
  if (!keys) return;
  // Nil and absent keys are skipped by remove.
  for (const auto& key : *keys) remove(key.get());
}

void NSMutableDictionary::removeAllObjects() {
  entries_.clear();
  index_.clear();
}

void NSMutableDictionary::addEntriesFromDictionary(const Ref<NSDictionary>& dictionary) {
  if (!dictionary || dictionary.get() == this) return;
  // Keys already present keep their place and take the incoming value; new ones follow at the end
  // in the source's order.
  for (const auto& [key, value] : dictionary->entries()) set(value, key);
}

void NSMutableDictionary::setDictionary(const Ref<NSDictionary>& dictionary) {
  // This test must precede the clearing, which would otherwise empty the source too. A nil source
  // passes it and leaves the dictionary empty.
  if (dictionary.get() == this) return;
  removeAllObjects();
  if (!dictionary) return;
  entries_ = dictionary->entries();
  // Only the entries are taken through the public accessor, so the index is built afresh from
  // them.
  reindex();
}
