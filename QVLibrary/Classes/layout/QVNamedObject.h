#pragma once
// The process-wide registry of shared instances (one per class, under the class's name) and named
// instances (under "Class.name"), and the base of objects set up from property-list dictionaries
// by their declared properties.
//
// An instance is entered in the registry before it is initialised, so an initialiser that asks the
// registry for its own key gets the instance being made, never a second one. Only classes in the
// class registry that derive from QVNamedObject can be made here.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"

class QVNamedObject : public NSObject {
  NS_CLASS(QVNamedObject, NSObject)
 public:
  // The registry itself, made on first use.
  static Ref<NSMutableDictionary> sharedInstanceDictionary();
  // nil unless the class derives from QVNamedObject; else the entry under the class's name, made
  // and initialised with init on first request.
  static Ref<QVNamedObject> sharedInstanceOfSubclass(Class aClass);
  // The same under the key "Class.name".
  static Ref<QVNamedObject> instanceOfSubclassWithName(Class aClass, const std::string& name);
  // The typed forms for a receiving class T (sharedInstance and instanceNamed: of T).
  template <class T>
  static Ref<T> sharedInstanceOf() {
    return cast<T>(sharedInstanceOfSubclass(NSClassFromString(T::staticClassName())));
  }
  template <class T>
  static Ref<T> instanceNamedOf(const std::string& name) {
    return cast<T>(instanceOfSubclassWithName(NSClassFromString(T::staticClassName()), name));
  }

  // Class operations of a receiving class, given as the first argument.
  // A text names an instance, a dictionary or an array is given to the matching initialiser of a
  // new instance; any other value is a data error. nil when nothing could be made.
  static Ref<QVNamedObject> newObjectWithObject(Class receiver, const Ref<NSObject>& plistObject);
  static Ref<QVNamedObject> newObjectWithString(Class receiver, const std::string& name);
  static Ref<QVNamedObject> newObjectWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary);
  static Ref<QVNamedObject> newObjectWithArray(Class receiver, const Ref<NSArray>& array);
  // One pass: every entry (name to plist object) becomes the named instance of that name; an entry
  // that makes nothing is a data error and removes the name. Answers YES.
  static bool loadObjectsForThisClassWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary);
  // The two passes of a load: first every named instance is made in its init state, so that the
  // objects can name one another in any order; then each is filled from its value. The second pass
  // answers NO when an object could not be filled (after a data error; it keeps its init state).
  static bool allocateObjectsForThisClassWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary);
  static bool fillAllocatedObjectsForThisClassWithDictionary(Class receiver, const Ref<NSDictionary>& dictionary);
  // Loads the property list of that name, a dictionary from class name to named objects of that
  // class. Every class must be registered and derive from the receiver, and every value must be a
  // dictionary, or nothing is entered and the answer is NO after a data error.
  static bool readObjectsFromPlistNamed(Class receiver, const std::string& name);

  // Initialisers; each answers the initialised object or nil. The registry makes instances with
  // init, so a subclass that sets itself up overrides it (and calls the base's first).
  virtual Ref<QVNamedObject> init();
  // A text, an array or a dictionary goes to the initialiser of its kind, when the object has one.
  Ref<QVNamedObject> initWithObject(const Ref<NSObject>& plistObject);
  // init, then every entry sets the declared property of the same name; a key without one is
  // reported as a data error and skipped.
  virtual Ref<QVNamedObject> initWithDictionary(const Ref<NSDictionary>& dictionary);
  virtual bool respondsToInitWithString() const { return false; }
  virtual Ref<QVNamedObject> initWithString(const Ref<NSString>&) { return nullptr; }
  virtual bool respondsToInitWithArray() const { return false; }
  virtual Ref<QVNamedObject> initWithArray(const Ref<NSArray>&) { return nullptr; }
  virtual bool respondsToInitWithDictionary() const { return true; }

 protected:
  // How a dictionary fills an object's declared properties.
  struct FillRules {
    bool reportUnknownKeys = true;      // a data error listing the class's own property names
    bool reportUnexpectedTypes = true;  // a data error for a type that is not a number or an object
    bool logKeysAndTypes = false;       // "key is %@" and "type is %@" in the system log
  };
  static void fillPropertiesFromDictionary(NSObject& object, const Ref<NSDictionary>& dictionary,
                                           const FillRules& rules);
};
