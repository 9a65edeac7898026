/*
 * Keeps one process-wide table of class records and uses it for lookup by name, inheritance,
 * key-value access and calls by selector. Registrations fill the table in any order, and a record
 * counts as a class once it has a factory. From an object, NSClassOfObject finds the record by
 * class name; the search then climbs through the ancestors, looking up each superclass by name.
 * The lock is held for each lookup but not while a record's properties and actions are read, so
 * registrations belong before such use.
 */
#include "Platform/Foundation/NSClassRegistry.h"

#include <cctype>
#include <cstdio>
#include <mutex>

#include "Platform/Foundation/NSDictionary.h"

namespace {

// The lock guards both members. No record is ever removed, so a pointer to one stays valid after
// the lock is released.
struct Registry {
  std::mutex lock;
  std::map<std::string, std::unique_ptr<NSClassRecord>> classes;  // records never move once made
  std::vector<std::string> duplicates;                            // names registered more than once
};

// Made on first use, so that registrations from static initialisers in any order find it.
Registry& registry() {
  static Registry* instance = new Registry;  // never destroyed: classes stay usable during exit
  return *instance;
}

// The caller must hold the lock. Unlike classNamed, this also finds placeholders, which the
// registration functions need in order to complete them.
NSClassRecord* recordNamed(Registry& r, const std::string& name) {
  const auto it = r.classes.find(name);
  return it == r.classes.end() ? nullptr : it->second.get();
}

// Ancestor chains are bounded, so that a mistaken registration that forms a loop cannot hang a walk.
constexpr int kMostAncestors = 64;

// Properties and actions may be registered before their class (static initialisers run in any
// order), so they make a placeholder record that the class's own registration completes.
NSClassRecord& recordForAddition(Registry& r, const std::string& className) {
  if (NSClassRecord* record = recordNamed(r, className)) return *record;
  auto record = std::make_unique<NSClassRecord>();
  record->name = className;
  // The reference is taken before the move, which empties the local pointer but leaves the record
  // itself where it is.
  NSClassRecord& made = *record;
  r.classes.emplace(className, std::move(record));
  return made;
}

}  // namespace

bool NSClassRecord::isSubclassOfClassNamed(const std::string& ancestor) const {
  const NSClassRecord* record = this;
  // At most 64 records are examined, this one included, so two classes that name each other as
  // superclass end in false. An ancestor that was never registered as a class is not found, even
  // if its name is recorded.
  for (int depth = 0; record && depth < kMostAncestors; ++depth) {
    if (record->name == ancestor) return true;
    record = record->superclass();
  }
  return false;
}

const NSClassRecord* NSClassRecord::superclass() const {
  // Looked up at each call, so a subclass may be registered before its superclass. classNamed
  // takes the registry's lock, which is not recursive: calling this, or any walk built on it, with
  // the lock held would deadlock.
  return superclassName.empty() ? nullptr : NSClassRegistry::classNamed(superclassName);
}

const NSPropertyRecord* NSClassRecord::propertyNamed(const std::string& property) const {
  const NSClassRecord* record = this;
  for (int depth = 0; record && depth < kMostAncestors; ++depth) {
    // A class's own properties are searched before its ancestors', so a redeclared property hides
    // the inherited one. The pointer returned leads into the vector and may dangle once another
    // property is added to that class.
    for (const auto& p : record->properties)
      if (p.name == property) return &p;
    record = record->superclass();
  }
  return nullptr;
}

const NSActionFunction* NSClassRecord::actionNamed(const SEL& selector) const {
  const NSClassRecord* record = this;
  for (int depth = 0; record && depth < kMostAncestors; ++depth) {
    const auto it = record->actions.find(selector);
    if (it != record->actions.end()) return &it->second;
    record = record->superclass();
  }
  return nullptr;
}

// The property that a setter selector ("setName:") writes, or the empty string.
static std::string propertyOfSetter(const SEL& selector) {
  // Five characters is the shortest setter, as in "setX:".
  if (selector.size() < 5 || selector.rfind("set", 0) != 0 || selector.back() != ':') return "";
  // The capital keeps an ordinary selector such as "settle:" from being read as a setter.
  if (!std::isupper(static_cast<unsigned char>(selector[3]))) return "";
  // Drops "set" and the colon: "setName:" has 8 characters, so 4 are taken from index 3, giving
  // "Name" and then "name".
  std::string name = selector.substr(3, selector.size() - 4);
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

bool NSClassRecord::instancesRespondToSelector(const SEL& selector) const {
  // Looks in the same places, in the same order, as performSelectorWithObjects; the two must
  // change together, or a selector reported as answered could fail when performed.
  if (actionNamed(selector)) return true;
  if (const NSPropertyRecord* getter = propertyNamed(selector)) return static_cast<bool>(getter->getter);
  const std::string property = propertyOfSetter(selector);
  if (property.empty()) return false;
  const NSPropertyRecord* setter = propertyNamed(property);
  return setter && setter->setter;
}

namespace NSClassRegistry {

bool registerClass(const std::string& name, const std::string& superclassName, std::function<Ref<NSObject>()> factory) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  NSClassRecord* record = recordNamed(r, name);
  // A placeholder has no factory, so it passes this test and is completed below, keeping the
  // properties and actions already added.
  if (record && record->factory) {
    std::fprintf(stderr, "NSClassRegistry: class %s is registered twice; the first stays\n", name.c_str());
    r.duplicates.push_back(name);
    return true;
  }
  if (!record) {  // else a placeholder made by an earlier property or action registration
    auto made = std::make_unique<NSClassRecord>();
    record = made.get();
    r.classes.emplace(name, std::move(made));
  }
  record->name = name;
  // A class that names itself as its superclass is stored as a root; otherwise superclass() would
  // return the same record and each walk would repeat it up to the limit.
  record->superclassName = superclassName == name ? std::string() : superclassName;
  // A class without a factory gets one that answers nil, because an empty factory would mark the
  // record as a placeholder and hide the class from classNamed.
  record->factory = factory ? std::move(factory) : [] { return Ref<NSObject>(); };
  return true;
}

std::vector<std::string> duplicateClassRegistrations() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.duplicates;
}

bool registerProperty(const std::string& className, NSPropertyRecord property) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  auto& properties = recordForAddition(r, className).properties;
  for (auto& existing : properties) {
    if (existing.name == property.name) {
      std::fprintf(stderr, "NSClassRegistry: property %s.%s is registered twice; the last stays\n", className.c_str(),
                   property.name.c_str());
      // Replaced in place, so that a name occurs once in the list and the first match in
      // propertyNamed is the only one.
      existing = std::move(property);
      return true;
    }
  }
  properties.push_back(std::move(property));
  return true;
}

bool registerAction(const std::string& className, const SEL& selector, NSActionFunction action) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  // A repeated selector replaces the earlier action without a message.
  recordForAddition(r, className).actions[selector] = std::move(action);
  return true;
}

Class classNamed(const std::string& name) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  const NSClassRecord* record = recordNamed(r, name);
  // A placeholder made only by a property or action registration is not a class.
  return record && record->factory ? record : nullptr;
}

std::vector<std::string> classNames() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  std::vector<std::string> names;
  for (const auto& [name, record] : r.classes)
    if (record->factory) names.push_back(name);
  // Already sorted, because the map is walked in key order.
  return names;
}

}  // namespace NSClassRegistry

Class NSClassOfObject(const NSObject* object) {
  return object ? NSClassRegistry::classNamed(object->className()) : nullptr;
}

Ref<NSObject> valueForKey(NSObject& object, const std::string& key) {
  const Class record = NSClassOfObject(&object);
  const NSPropertyRecord* property = record ? record->propertyNamed(key) : nullptr;
  if (property && property->getter) return property->getter(object);
  // Declared properties come first, so an entry with the same name as a readable property is not
  // reached. A key missing from a dictionary does not get the message below.
  if (const auto* dictionary = dynamic_cast<const NSDictionary*>(&object)) return dictionary->objectForKey(key);
  std::fprintf(stderr, "-[%s valueForKey:]: this class is not key value coding-compliant for the key %s\n",
               object.className().c_str(), key.c_str());
  return nullptr;
}

void setValueForKey(NSObject& object, const Ref<NSObject>& value, const std::string& key) {
  const Class record = NSClassOfObject(&object);
  const NSPropertyRecord* property = record ? record->propertyNamed(key) : nullptr;
  if (property && property->setter) {
    property->setter(object, value);
    return;
  }
  // A dictionary that is not mutable fails this cast and ends in the message below, leaving its
  // entries as they are.
  if (auto* dictionary = dynamic_cast<NSMutableDictionary*>(&object)) {
    if (value) {
      dictionary->setObjectForKey(value, key);
    } else {
      dictionary->removeObjectForKey(key);
    }
    return;
  }
  std::fprintf(stderr, "-[%s setValue:forKey:]: %s key %s\n", object.className().c_str(),
               property ? "read-only" : "no settable property for the", key.c_str());
}

bool respondsToSelector(const NSObject& object, const SEL& selector) {
  const Class record = NSClassOfObject(&object);
  return record && record->instancesRespondToSelector(selector);
}

Ref<NSObject> performSelectorWithObjects(NSObject& object, const SEL& selector,
                                         const std::vector<Ref<NSObject>>& arguments) {
  const Class record = NSClassOfObject(&object);
  if (record) {
    if (const NSActionFunction* action = record->actionNamed(selector)) return (*action)(object, arguments);
    if (const NSPropertyRecord* property = record->propertyNamed(selector); property && property->getter)
      return property->getter(object);
    const std::string name = propertyOfSetter(selector);
    if (const NSPropertyRecord* property = name.empty() ? nullptr : record->propertyNamed(name);
        property && property->setter) {
      // A setter performed without an argument receives nil; further arguments are ignored.
      property->setter(object, arguments.empty() ? nullptr : arguments.front());
      return nullptr;
    }
  }
  std::fprintf(stderr, "-[%s %s]: unrecognized selector\n", object.className().c_str(), selector.c_str());
  return nullptr;
}

bool NSObject::isKindOfClassNamed(const std::string& name) const {
  // Comparing the object's own name first lets an unregistered class still match itself; its
  // ancestors are known only through the registry.
  if (className() == name) return true;
  const Class record = NSClassOfObject(this);
  return record && record->isSubclassOfClassNamed(name);
}

// The root needs a record too: without it the walk from a subclass would stop short, and
// isKindOfClassNamed("NSObject") would be false for that subclass's objects.
NS_REGISTER_CLASS(NSObject);
