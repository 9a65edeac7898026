#pragma once
// Classes by name: each class records its name, its superclass's name, a factory that makes a fresh
// instance, and its declared properties and named actions. Objects built from property lists and
// archives are made through it, and key-value coding reads and writes the declared properties.
//
// A class registers itself in its own source file, at namespace scope:
//   NS_REGISTER_CLASS(Token);
// The executables link every object file of the layers, so these registrations always run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

// A declared property: its name, its type code in the platform's encoding ("i", "q", "d", "f", "B",
// "c", "@\"NSString\"", ...), and its getter and setter over objects (NSNumber for numbers). A
// read-only property has no setter.
struct NSPropertyRecord {
  std::string name;
  std::string typeCode;
  std::function<Ref<NSObject>(NSObject&)> getter;
  std::function<void(NSObject&, const Ref<NSObject>&)> setter;
};

// A named action: a selector ("dataChanged:") with its object arguments, answering an object or nil.
using NSActionFunction = std::function<Ref<NSObject>(NSObject&, const std::vector<Ref<NSObject>>&)>;

struct NSClassRecord {
  std::string name;
  std::string superclassName;  // empty for the root
  std::function<Ref<NSObject>()> factory;
  std::vector<NSPropertyRecord> properties;
  std::map<SEL, NSActionFunction> actions;

  // A fresh, uninitialised instance; nil for a class that cannot be made without arguments.
  Ref<NSObject> newInstance() const { return factory ? factory() : nullptr; }
  // Whether this class is the named class or inherits from it.
  bool isSubclassOfClassNamed(const std::string& ancestor) const;
  const NSClassRecord* superclass() const;
  // The declared property of this class or its nearest ancestor that declares it; nil when none does.
  const NSPropertyRecord* propertyNamed(const std::string& property) const;
  const NSActionFunction* actionNamed(const SEL& selector) const;
  // Whether instances answer the selector: a registered action, or a declared property's getter
  // ("name") or setter ("setName:").
  bool instancesRespondToSelector(const SEL& selector) const;
};

using Class = const NSClassRecord*;

namespace NSClassRegistry {

// Registers a class; a second registration of the same name is reported and ignored. Answers YES,
// so that a static initialiser can hold the result.
bool registerClass(const std::string& name, const std::string& superclassName, std::function<Ref<NSObject>()> factory);
bool registerProperty(const std::string& className, NSPropertyRecord property);
// The names of classes that were registered more than once (a second NS_REGISTER_CLASS).
std::vector<std::string> duplicateClassRegistrations();
bool registerAction(const std::string& className, const SEL& selector, NSActionFunction action);
Class classNamed(const std::string& name);
// The names of every registered class, sorted.
std::vector<std::string> classNames();

}  // namespace NSClassRegistry

// The registered class of the name; nil when there is none.
inline Class NSClassFromString(const std::string& name) { return NSClassRegistry::classNamed(name); }
inline std::string NSStringFromClass(Class aClass) { return aClass ? aClass->name : std::string(); }
// The registered class of an object (nil for an unregistered class).
Class NSClassOfObject(const NSObject* object);

// Key-value coding over declared properties. An unknown key is reported to standard error and reads
// as nil or changes nothing. Dictionaries answer their entries: the value for a key is the entry's
// object, and setting a value on a mutable dictionary sets the entry (nil removes it).
Ref<NSObject> valueForKey(NSObject& object, const std::string& key);
void setValueForKey(NSObject& object, const Ref<NSObject>& value, const std::string& key);
inline Ref<NSObject> valueForKey(const Ref<NSObject>& object, const std::string& key) {
  return object ? valueForKey(*object, key) : nullptr;
}
inline void setValueForKey(const Ref<NSObject>& object, const Ref<NSObject>& value, const std::string& key) {
  if (object) setValueForKey(*object, value, key);
}

// Target-action by name. Performing a selector that the object does not answer is reported and
// answers nil.
bool respondsToSelector(const NSObject& object, const SEL& selector);
Ref<NSObject> performSelectorWithObjects(NSObject& object, const SEL& selector,
                                         const std::vector<Ref<NSObject>>& arguments);
inline bool respondsToSelector(const Ref<NSObject>& object, const SEL& selector) {
  return object && respondsToSelector(*object, selector);
}
inline Ref<NSObject> performSelector(const Ref<NSObject>& object, const SEL& selector) {
  return object ? performSelectorWithObjects(*object, selector, {}) : nullptr;
}
inline Ref<NSObject> performSelector(const Ref<NSObject>& object, const SEL& selector, const Ref<NSObject>& argument) {
  return object ? performSelectorWithObjects(*object, selector, {argument}) : nullptr;
}
inline Ref<NSObject> performSelector(const Ref<NSObject>& object, const SEL& selector, const Ref<NSObject>& first,
                                     const Ref<NSObject>& second) {
  return object ? performSelectorWithObjects(*object, selector, {first, second}) : nullptr;
}

#define NS_REGISTRY_CONCAT_(a, b) a##b
#define NS_REGISTRY_CONCAT(a, b) NS_REGISTRY_CONCAT_(a, b)

#define NS_REGISTER_CLASS(Name)                                                                 \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixClassRegistered_, __LINE__) =   \
      ::NSClassRegistry::registerClass(Name::staticClassName(), Name::super::staticClassName(), \
                                       [] { return ::orbitrix_detail::makeIfConstructible<Name>(); })
