#include "Platform/Foundation/NSClassRegistry.h"

#include <cstdio>
#include <mutex>

namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, std::unique_ptr<NSClassRecord>> classes;  // records never move once made
};

// Made on first use, so that registrations from static initialisers in any order find it.
Registry& registry() {
  static Registry* instance = new Registry;  // never destroyed: classes stay usable during exit
  return *instance;
}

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
  NSClassRecord& made = *record;
  r.classes.emplace(className, std::move(record));
  return made;
}

}  // namespace

bool NSClassRecord::isSubclassOfClassNamed(const std::string& ancestor) const {
  const NSClassRecord* record = this;
  for (int depth = 0; record && depth < kMostAncestors; ++depth) {
    if (record->name == ancestor) return true;
    record = record->superclass();
  }
  return false;
}

const NSClassRecord* NSClassRecord::superclass() const {
  return superclassName.empty() ? nullptr : NSClassRegistry::classNamed(superclassName);
}

const NSPropertyRecord* NSClassRecord::propertyNamed(const std::string& property) const {
  const NSClassRecord* record = this;
  for (int depth = 0; record && depth < kMostAncestors; ++depth) {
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

namespace NSClassRegistry {

bool registerClass(const std::string& name, const std::string& superclassName,
                   std::function<Ref<NSObject>()> factory) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  NSClassRecord* record = recordNamed(r, name);
  if (record && record->factory) {
    std::fprintf(stderr, "NSClassRegistry: class %s is registered twice; the first stays\n", name.c_str());
    return true;
  }
  if (!record) {  // else a placeholder made by an earlier property or action registration
    auto made = std::make_unique<NSClassRecord>();
    record = made.get();
    r.classes.emplace(name, std::move(made));
  }
  record->name = name;
  record->superclassName = superclassName == name ? std::string() : superclassName;
  record->factory = factory ? std::move(factory) : [] { return Ref<NSObject>(); };
  return true;
}

bool registerProperty(const std::string& className, NSPropertyRecord property) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  auto& properties = recordForAddition(r, className).properties;
  for (auto& existing : properties) {
    if (existing.name == property.name) {
      std::fprintf(stderr, "NSClassRegistry: property %s.%s is registered twice; the last stays\n",
                   className.c_str(), property.name.c_str());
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
  return names;
}

}  // namespace NSClassRegistry

Class NSClassOfObject(const NSObject* object) {
  return object ? NSClassRegistry::classNamed(object->className()) : nullptr;
}

bool NSObject::isKindOfClassNamed(const std::string& name) const {
  if (className() == name) return true;
  const Class record = NSClassOfObject(this);
  return record && record->isSubclassOfClassNamed(name);
}

NS_REGISTER_CLASS(NSObject);
