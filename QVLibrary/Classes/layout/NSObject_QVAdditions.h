#pragma once
// Reflection on every object: class names, the properties a class itself declares, the object that
// a property of a given class gets from a property-list value, and no-argument operations by name.
//
// Property-list values become objects only through initialisers that a class lists here for the
// kind of value it can be made from (a text, a dictionary or an array); a class that lists none
// cannot be made from data at all.

#include <functional>
#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"

enum class QVPlistKind { text, dictionary, array };

// Makes a new object from a property-list value of one kind. The class record is that of the class
// asked for (a subclass of the class that listed the initialiser), or nil when that class is not
// in the class registry.
using QVPlistInitializer = std::function<Ref<NSObject>(Class requested, const Ref<NSObject>& plistObject)>;

namespace QVPlistInitializers {
bool registerInitializer(const std::string& className, QVPlistKind kind, QVPlistInitializer initializer);
// The initialiser of the class or its nearest registered ancestor for that kind; nullptr when none.
const QVPlistInitializer* initializerFor(const std::string& className, QVPlistKind kind);
}  // namespace QVPlistInitializers

#define QV_REGISTER_PLIST_INITIALIZER(ClassName, kind, initializer)                            \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixPlistInitializer_, __LINE__) = \
      ::QVPlistInitializers::registerInitializer(#ClassName, kind, initializer)

namespace NSObject_QVAdditions {

std::string qvqv_className(const NSObject& object);
// The names of the properties declared by the class itself, not by its superclasses, in the order
// they were declared; empty for nil.
Ref<NSArray> qvqv_copyPropertyNameArray(Class aClass);
// The object that a property of the named class gets from a property-list value: a text names the
// shared named instance of a named-object class; otherwise the class's initialiser for the value's
// kind makes a new object. nil when the class cannot be made from that kind of value.
Ref<NSObject> qvqv_newObjectOfClassWithPlistObject(const std::string& className, const Ref<NSObject>& plistObject);
// The result of the first of the two operations that the object answers, given the argument; the
// object itself when it answers neither.
Ref<NSObject> qvqv_performSelectorOrSelectorWithObject(const Ref<NSObject>& object, const SEL& first, const SEL& second,
                                                       const Ref<NSObject>& argument);
// A ready call of a no-argument operation that the object answers; an empty function otherwise.
std::function<Ref<NSObject>()> qvqv_prepareInvocationForSelector(const Ref<NSObject>& object, const SEL& selector);
// NaN when the object does not answer the operation; else its result read as a float and widened.
double qvqv_performNoArgumentSelectorReturningDouble(const Ref<NSObject>& object, const SEL& selector);
// (NaN, NaN) when the object does not answer the operation; else the point it answers.
CGPoint qvqv_performNoArgumentSelectorReturningCGPoint(const Ref<NSObject>& object, const SEL& selector);

// The object's debugging name from the shared namer ("QVStyleSheet3").
std::string qvqv_myDebugName(const Ref<NSObject>& object);
std::string qvDescription(const Ref<NSObject>& object);
// Writes "<name> init" to the system log and answers the name.
std::string qvqv_markInitialization(const Ref<NSObject>& object);

// The rectangle scaled by the object's "qvqv_scaleFactor" and moved by its
// "rectAdjustTranslateByPoint" (none moves nothing); the zero rectangle when it has no scale factor.
CGRect qvqv_adjustRectToDevice(const Ref<NSObject>& object, CGRect rect);

}  // namespace NSObject_QVAdditions
