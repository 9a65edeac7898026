/*
 * Keeps one process-wide dictionary of instances and makes, names and fills objects from property
 * lists. Requests for a shared or a named instance meet in instanceUnderKey, which answers the
 * stored entry or makes, enters and initialises a new one. A property-list load instead checks its
 * classes, enters the objects in their init state and then fills them in place, so that references
 * between them hold. Filling from a dictionary ends in fillPropertiesFromDictionary, which
 * converts a value to the type its property declares and calls the setter. Registry changes made
 * here happen under one lock.
 */
#include "QVLibrary/Classes/layout/QVNamedObject.h"

#include <mutex>
#include <vector>

#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/QVDebug.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"

NS_REGISTER_CLASS(QVNamedObject);

namespace {

// Held across a lookup and the initialisation it may start: initialisers ask the registry for other
// shared instances, on the same thread, so the lock must be re-entrant.
std::recursive_mutex& registryLock() {
  // Constructed on first use, so the lock is ready even when the first request comes from a static
  // initialiser elsewhere.
  static std::recursive_mutex lock;
  return lock;
}

bool isNamedObjectClass(Class aClass) {
  return aClass && aClass->isSubclassOfClassNamed(QVNamedObject::staticClassName());
}

// The instance has not run init yet: the caller must run init or an initWith... method on it
// before handing it out.
Ref<QVNamedObject> newUninitialisedInstance(Class aClass) {
  return isNamedObjectClass(aClass) ? cast<QVNamedObject>(aClass->newInstance()) : nullptr;
}

// Class QVOrientedGradientModel and name "sky" give "QVOrientedGradientModel.sky". A class name
// holds no dot, so a named key cannot meet the bare class name under which the shared instance is
// kept.
std::string namedKey(Class aClass, const std::string& name) { return aClass->name + "." + name; }

Ref<QVNamedObject> instanceUnderKey(Class aClass, const std::string& key) {
  if (!isNamedObjectClass(aClass)) return nullptr;
  // Held until init returns, so another thread asking here for the same key waits and then gets
  // the finished instance.
  std::lock_guard guard(registryLock());
  const auto registry = QVNamedObject::sharedInstanceDictionary();
  if (auto existing = registry->objectForKey<QVNamedObject>(key)) return existing;
  auto instance = newUninitialisedInstance(aClass);
  if (!instance) return nullptr;
  // Must come before init: with the two steps swapped, an initialiser asking for its own key would
  // find nothing, make another instance and recurse without end.
  registry->setObjectForKey(instance, key);
  return instance->init();
}

void failWithDataError(const std::string& text) { QVDebug::sharedDebug()->failWithDataError(text); }

std::string classNameOf(const Ref<NSObject>& object) { return object ? object->className() : std::string("(null)"); }

}  // namespace

Ref<NSMutableDictionary> QVNamedObject::sharedInstanceDictionary() {
  // Never destroyed: shared instances live for the rest of the process.
  static const Ref<NSMutableDictionary>* registry = new Ref<NSMutableDictionary>(NSMutableDictionary::dictionary());
  return *registry;
}

Ref<QVNamedObject> QVNamedObject::sharedInstanceOfSubclass(Class aClass) {
  return aClass ? instanceUnderKey(aClass, aClass->name) : nullptr;
}

// An unknown name is made rather than refused, so a misspelt one yields a fresh instance in its
// init state, not nil.
Ref<QVNamedObject> QVNamedObject::instanceOfSubclassWithName(Class aClass, const std::string& name) {
  return aClass ? instanceUnderKey(aClass, namedKey(aClass, name)) : nullptr;
}

// A text goes through the registry, so equal texts give the same shared object; a dictionary or an
// array makes a new object that is not entered anywhere. Entering it is up to the caller, as
// loadObjectsForThisClassWithDictionary does.
Ref<QVNamedObject> QVNamedObject::newObjectWithObject(Class receiver, const Ref<NSObject>& plistObject) {
  if (const auto text = cast<NSString>(plistObject)) return newObjectWithString(receiver, text->string());
  if (const auto dictionary = cast<NSDictionary>(plistObject)) return newObjectWithDictionary(receiver, dictionary);
  if (const auto array = cast<NSArray>(plistObject)) return newObjectWithArray(receiver, array);
  failWithDataError(NSStringWithFormat("unexpected class %@ of plistObject", classNameOf(plistObject)));
  return nullptr;
}

Ref<QVNamedObject> QVNamedObject::newObjectWithString(Class receiver, const std::string& name) {
  return instanceOfSubclassWithName(receiver, name);
}

Ref<QVNamedObject> QVNamedObject::newObjectWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary) {
  // No init call here: the initialiser given the dictionary is expected to run it, as the base's
  // initWithDictionary does.
  const auto instance = newUninitialisedInstance(receiver);
  return instance && instance->respondsToInitWithDictionary() ? instance->initWithDictionary(dictionary) : nullptr;
}

Ref<QVNamedObject> QVNamedObject::newObjectWithArray(Class receiver, const Ref<NSArray>& array) {
  const auto instance = newUninitialisedInstance(receiver);
  return instance && instance->respondsToInitWithArray() ? instance->initWithArray(array) : nullptr;
}

bool QVNamedObject::loadObjectsForThisClassWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary) {
  if (!receiver || !dictionary) return true;
  const auto registry = sharedInstanceDictionary();
  for (const auto& [key, value] : *dictionary) {
    const std::string name = key->description();
    // For class C, the entry "a" = "b" asks for "C.b", makes it if missing, and then enters that
    // same object under "C.a" as well. If "b" has its own entry later in the walk, "C.b" is
    // replaced while "C.a" keeps the earlier object; loads whose entries name one another need the
    // two passes below.
    const auto object = newObjectWithObject(receiver, value);
    if (!object) {
      failWithDataError(NSStringWithFormat("class %@ failed to create an object for key %@", receiver->name, name));
    }
    // Taken only for the change to the registry; the object was made before it, and a text lookup
    // takes the lock by itself.
    std::lock_guard guard(registryLock());
    if (object) {
      registry->setObjectForKey(object, namedKey(receiver, name));
    } else {
      registry->removeObjectForKey(namedKey(receiver, name));
    }
  }
  return true;
}

bool QVNamedObject::allocateObjectsForThisClassWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary) {
  if (!isNamedObjectClass(receiver) || !dictionary) return true;
  const auto registry = sharedInstanceDictionary();
  // Only the keys matter in this pass; the values are left for the fill. A name already in the
  // registry gets a new instance, while whoever holds the old one keeps it.
  for (const auto& [key, value] : *dictionary) {
    auto instance = newUninitialisedInstance(receiver);
    if (!instance) continue;
    // Entering and init stay under one lock, so a lookup from another thread does not get the
    // instance before its init has run.
    std::lock_guard guard(registryLock());
    registry->setObjectForKey(instance, namedKey(receiver, key->description()));
    instance->init();
  }
  return true;
}

bool QVNamedObject::fillAllocatedObjectsForThisClassWithDictionary(Class receiver,
                                                                   const Ref<NSDictionary>& dictionary) {
  if (!isNamedObjectClass(receiver) || !dictionary) return true;
  bool filled = true;
  const auto registry = sharedInstanceDictionary();
  for (const auto& [key, value] : *dictionary) {
    const std::string name = key->description();
    Ref<QVNamedObject> instance;
    {
      std::lock_guard guard(registryLock());
      // Looked up directly and not through instanceOfSubclassWithName, which would make a missing
      // instance and so hide that the first pass had not entered it.
      instance = registry->objectForKey<QVNamedObject>(namedKey(receiver, name));
    }
    // Fills the registered object itself, so references taken to it since the first pass stay
    // good. The base's initWithDictionary runs init again, so a subclass's init must bear running
    // twice on one object. A text goes to initWithString here; it is not taken as the name of
    // another instance.
    if (!instance || !instance->initWithObject(value)) {
      failWithDataError(NSStringWithFormat("class %@ failed to create an object for key %@", receiver->name, name));
      // The walk goes on after a failure, so the remaining objects are still filled and each bad
      // entry is reported.
      filled = false;
    }
  }
  return filled;
}

bool QVNamedObject::readObjectsFromPlistNamed(Class receiver, const std::string& name) {
  if (!receiver) return false;
  const std::string path = QVResourceFinder::pathForResourceOfType(name, "plist");
  const auto classes = path.empty() ? nullptr : NSDictionary::dictionaryWithContentsOfFile(path);
  // A list that cannot be found or read answers NO without a data error.
  if (!classes) return false;
  // Every entry is checked before any object is made, so that a faulty list enters nothing.
  std::vector<std::pair<Class, Ref<NSDictionary>>> loads;
  for (const auto& [key, value] : *classes) {
    const Class target = NSClassFromString(key->description());
    if (!target || !target->isSubclassOfClassNamed(receiver->name)) {
      failWithDataError(NSStringWithFormat(" target class %@ is not a subclass of QVNamedObject", key->description()));
      return false;
    }
    const auto objects = cast<NSDictionary>(value);
    if (!objects) {
      failWithDataError(NSStringWithFormat("unexpected class %@ of plistObject", classNameOf(value)));
      return false;
    }
    loads.emplace_back(target, objects);
  }
  // Allocation finishes for all classes before the first fill, so an object of one class can name
  // an object of another class listed later.
  for (const auto& [target, objects] : loads) allocateObjectsForThisClassWithDictionary(target, objects);
  bool filled = true;
  // The fill stands left of && on purpose: the other way round, the first failure would
  // short-circuit the call and leave the remaining classes unfilled.
  for (const auto& [target, objects] : loads)
    filled = fillAllocatedObjectsForThisClassWithDictionary(target, objects) && filled;
  return filled;
}

Ref<QVNamedObject> QVNamedObject::init() {
  super::init();
  return self<QVNamedObject>();
}

Ref<QVNamedObject> QVNamedObject::initWithObject(const Ref<NSObject>& plistObject) {
  if (const auto text = cast<NSString>(plistObject)) return respondsToInitWithString() ? initWithString(text) : nullptr;
  if (const auto array = cast<NSArray>(plistObject)) return respondsToInitWithArray() ? initWithArray(array) : nullptr;
  if (const auto dictionary = cast<NSDictionary>(plistObject))
    return respondsToInitWithDictionary() ? initWithDictionary(dictionary) : nullptr;
  return nullptr;
}

Ref<QVNamedObject> QVNamedObject::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  // init is virtual, so a subclass's defaults are in place before the entries are applied, and a
  // property without an entry keeps its default.
  const auto initialised = init();
  if (initialised) fillPropertiesFromDictionary(*initialised, dictionary, FillRules{});
  return initialised;
}

void QVNamedObject::fillPropertiesFromDictionary(NSObject& object, const Ref<NSDictionary>& dictionary,
                                                 const FillRules& rules) {
  if (!dictionary) return;
  // The object's run-time class is used, so properties declared by a subclass are found as well.
  const Class record = NSClassOfObject(&object);
  for (const auto& [keyObject, value] : *dictionary) {
    const std::string key = keyObject->description();
    if (rules.logKeysAndTypes) QVLogOutput::writeSystemLog(NSStringWithFormat("key is %@", key));
    const NSPropertyRecord* property = record ? record->propertyNamed(key) : nullptr;
    // A property without a setter counts as unknown: there is no way to store the value.
    if (!property || !property->setter) {
      if (rules.reportUnknownKeys) {
        std::string text = NSStringWithFormat(
            "No property %@ found in class %@.  Available property names are listed below:\n", key, object.className());
        const auto names = NSObject_QVAdditions::qvqv_copyPropertyNameArray(record);
        for (const auto& name : *names) text += name->description() + "\n";
        failWithDataError(text);
      }
      continue;
    }
    const std::string& type = property->typeCode;
    if (rules.logKeysAndTypes) QVLogOutput::writeSystemLog(NSStringWithFormat("type is %@", type));
    // The first letter picks the conversion: "i" is an int, while "@\"UIColor\"" starts with '@'
    // and names an object class. An empty type becomes '?', which ends in the default case.
    const char code = type.empty() ? '?' : type[0];
    // Booleans and numbers are read from the value's description, so a number and a text spelling
    // the same number give the same result. A null value reads as an empty text.
    const std::string text = value ? value->description() : std::string();
    Ref<NSObject> newValue;
    bool understood = true;
    switch (code) {
      case 'c':
      case 'B':  // booleans of the registry's own encoding
        newValue = NSNumber::numberWithBool(QVBooleanText::readBoolean(text));
        break;
      case 'd': newValue = NSNumber::numberWithDouble(NSString(text).doubleValue()); break;
      case 'f': newValue = NSNumber::numberWithFloat(NSString(text).floatValue()); break;
      case 'i': newValue = NSNumber::numberWithInt(NSString(text).intValue()); break;
      case '@': {
        // "@\"Name\"": an object of the named class.
        const std::size_t open = type.find('"'), close = open == std::string::npos ? open : type.find('"', open + 1);
        if (close == std::string::npos) {
          understood = false;
          break;
        }
        // For "@\"UIColor\"" the quotes stand at 1 and 9, so the 7 characters from 2 on are taken:
        // UIColor. A bare "@" has no quotes and was turned away above.
        const std::string className = type.substr(open + 1, close - open - 1);
        const Class propertyClass = NSClassFromString(className);
        // A child property would need an initialiser with a parent and a plist object, which no
        // class has: such a property is left as it is.
        if (propertyClass && propertyClass->isSubclassOfClassNamed("QVChild")) continue;
        newValue = NSObject_QVAdditions::qvqv_newObjectOfClassWithPlistObject(className, value);
        // When no object could be made, the property keeps the value it has; it is not overwritten
        // with null. This continue moves on to the next entry of the dictionary, past the setter
        // call.
        if (!newValue) continue;
        break;
      }
      default: understood = false;
    }
    if (!understood) {
      if (rules.reportUnexpectedTypes) failWithDataError(NSStringWithFormat("property has unexpected type %c", code));
      continue;
    }
    property->setter(object, newValue);
  }
}

// A named-object class is made from a dictionary (and, where it says so, from a text or an array)
// by a new instance of the class asked for.
QV_REGISTER_PLIST_INITIALIZER(QVNamedObject, QVPlistKind::dictionary, [](Class requested, const Ref<NSObject>& v) {
  // The static cast does no check of its own; it relies on the initialiser being called for the
  // kind it is registered under.
  return Ref<NSObject>(QVNamedObject::newObjectWithDictionary(requested, std::static_pointer_cast<NSDictionary>(v)));
});
QV_REGISTER_PLIST_INITIALIZER(QVNamedObject, QVPlistKind::array, [](Class requested, const Ref<NSObject>& v) {
  return Ref<NSObject>(QVNamedObject::newObjectWithArray(requested, std::static_pointer_cast<NSArray>(v)));
});
QV_REGISTER_PLIST_INITIALIZER(QVNamedObject, QVPlistKind::text,
                              [](Class requested, const Ref<NSObject>& v) -> Ref<NSObject> {
                                // Here a text is content for a new instance's initWithString.
                                // newObjectWithString, by contrast, takes a text as the name of a
                                // registered instance.
                                const auto instance = newUninitialisedInstance(requested);
                                return instance && instance->respondsToInitWithString()
                                           ? instance->initWithString(std::static_pointer_cast<NSString>(v))
                                           : nullptr;
                              });
