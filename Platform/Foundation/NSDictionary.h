#pragma once
// Maps from keys to objects. Keys are objects compared by isEqual and hash (usually NSString), copied
// on insertion where they can be, so a key cannot change under the dictionary. Entries keep the
// order in which their keys were first added, so every walk over a dictionary is deterministic.
// NSDictionary cannot change; NSMutableDictionary can, and mutability is part of the type.

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class NSArray;

class NSDictionary : public NSObject {
  NS_CLASS(NSDictionary, NSObject)
 public:
  using Entry = std::pair<Ref<NSObject>, Ref<NSObject>>;  // key, value
  using const_iterator = std::vector<Entry>::const_iterator;

  NSDictionary() = default;

  static Ref<NSDictionary> dictionary() { return alloc<NSDictionary>(); }
  static Ref<NSDictionary> dictionaryWithObjectForKey(const Ref<NSObject>& object, const Ref<NSObject>& key);
  // Arrays of equal length; nil keys or values are left out.
  static Ref<NSDictionary> dictionaryWithObjectsForKeys(const Ref<NSArray>& objects, const Ref<NSArray>& keys);
  // Entries with text keys, in order: dictionaryWithEntries({{"a", one}, {"b", two}}).
  static Ref<NSDictionary> dictionaryWithEntries(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries);
  static Ref<NSDictionary> dictionaryWithDictionary(const Ref<NSDictionary>& dictionary);
  // Read from a property-list file; nil when it cannot be read or is not a dictionary.
  static Ref<NSDictionary> dictionaryWithContentsOfFile(const std::string& path);

  Ref<NSDictionary> init() { return self<NSDictionary>(); }
  Ref<NSDictionary> initWithDictionary(const Ref<NSDictionary>& dictionary);

  NSUInteger count() const { return entries_.size(); }
  template <class T = NSObject>
  Ref<T> objectForKey(const Ref<NSObject>& key) const {
    return std::dynamic_pointer_cast<T>(find(key.get()));
  }
  // Looks up the NSString key with this text.
  template <class T = NSObject>
  Ref<T> objectForKey(std::string_view key) const {
    return std::dynamic_pointer_cast<T>(findText(key));
  }
  template <class T = NSObject>
  Ref<T> objectForKey(const char* key) const {
    return objectForKey<T>(std::string_view(key));
  }
  Ref<NSArray> allKeys() const;
  Ref<NSArray> allValues() const;
  // The keys of every entry whose value is equal to the object, in order.
  Ref<NSArray> allKeysForObject(const Ref<NSObject>& object) const;
  const std::vector<Entry>& entries() const { return entries_; }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool isEqualToDictionary(const Ref<NSDictionary>& other) const { return other && isEqual(other.get()); }
  // Writes the dictionary as an XML property list; NO when it cannot.
  bool writeToFileAtomically(const std::string& path, bool atomically) const;

  std::string description() const override { return descriptionAtLevel(0); }
  std::string descriptionAtLevel(unsigned level) const;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return entries_.size(); }
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  // An immutable dictionary answers itself; copies are shallow.
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  Ref<NSObject> find(const NSObject* key) const;
  Ref<NSObject> findText(std::string_view key) const;
  // The position of the key's entry, or entries_.size().
  std::size_t position(const NSObject* key, std::size_t hash) const;
  void set(const Ref<NSObject>& object, const Ref<NSObject>& key);
  void setEntries(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries);
  void remove(const NSObject* key);
  void reindex();

  std::vector<Entry> entries_;
  std::unordered_multimap<std::size_t, std::size_t> index_;  // key hash -> entry position
};

class NSMutableDictionary : public NSDictionary {
  NS_CLASS(NSMutableDictionary, NSDictionary)
 public:
  static Ref<NSMutableDictionary> dictionary() { return alloc<NSMutableDictionary>(); }
  static Ref<NSMutableDictionary> dictionaryWithCapacity(NSUInteger) { return alloc<NSMutableDictionary>(); }
  static Ref<NSMutableDictionary> dictionaryWithEntries(
      std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries);
  static Ref<NSMutableDictionary> dictionaryWithDictionary(const Ref<NSDictionary>& dictionary);

  Ref<NSMutableDictionary> init() { return self<NSMutableDictionary>(); }

  // A new key goes at the end; an existing key keeps its place and gets the new value. A nil object
  // or key is reported and changes nothing.
  void setObjectForKey(const Ref<NSObject>& object, const Ref<NSObject>& key);
  void setObjectForKey(const Ref<NSObject>& object, std::string_view key);
  void removeObjectForKey(const Ref<NSObject>& key) { remove(key.get()); }
  void removeObjectForKey(std::string_view key);
  void removeObjectsForKeys(const Ref<NSArray>& keys);
  void removeAllObjects();
  void addEntriesFromDictionary(const Ref<NSDictionary>& dictionary);
  void setDictionary(const Ref<NSDictionary>& dictionary);
};
