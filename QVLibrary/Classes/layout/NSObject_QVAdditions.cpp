/*
 * Makes objects from property-list values and calls operations by selector with fixed fallbacks. A
 * plist value is sorted into text, dictionary or array, and that kind together with the class name
 * picks an initialiser from a shared locked table, climbing the superclasses when the class has
 * none. The selector helpers share one preparation step whose empty result means that the call
 * cannot be made. Entries for the platform's own texts and collections are registered at the end,
 * during static initialisation.
 */
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"

#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

namespace {

struct InitializerTable {
  std::mutex lock;
  // The key pairs class name and kind, so one class can have separate initialisers for a text, a
  // dictionary and an array.
  std::map<std::pair<std::string, QVPlistKind>, QVPlistInitializer> initializers;
};

InitializerTable& table() {
  static InitializerTable* instance = new InitializerTable;  // used by static initialisers in any order
  return *instance;
}

// Registered class chains are short; the bound only keeps a mistaken loop from hanging the walk.
constexpr int kMostAncestors = 64;

// Mutable variants count as their base kind. Null and other values, such as numbers, have no kind,
// and no object is made from them.
std::optional<QVPlistKind> kindOf(const Ref<NSObject>& value) {
  if (!value) return std::nullopt;
  if (value->isKindOfClass<NSString>()) return QVPlistKind::text;
  if (value->isKindOfClass<NSDictionary>()) return QVPlistKind::dictionary;
  if (value->isKindOfClass<NSArray>()) return QVPlistKind::array;
  return std::nullopt;
}

}  // namespace

namespace QVPlistInitializers {

bool registerInitializer(const std::string& className, QVPlistKind kind, QVPlistInitializer initializer) {
  auto& t = table();
  std::lock_guard guard(t.lock);
  // A later registration for the same class and kind replaces the earlier one.
  t.initializers[{className, kind}] = std::move(initializer);
  return true;
}

const QVPlistInitializer* initializerFor(const std::string& className, QVPlistKind kind) {
  auto& t = table();
  // The name is looked up before any class record is needed, so an entry is found even for a name
  // without a record. The nearest class in the chain wins, because the walk goes from the class
  // itself upwards.
  std::string name = className;
  for (int depth = 0; depth < kMostAncestors && !name.empty(); ++depth) {
    {
      // The lock covers one lookup at a time and is free again while the class record is fetched.
      std::lock_guard guard(t.lock);
      const auto it = t.initializers.find({name, kind});
      if (it != t.initializers.end()) return &it->second;  // entries never move once made
    }
    const Class record = NSClassFromString(name);
    // A class without a record, or a root without a superclass, leaves the name empty and ends the
    // loop.
    name = record ? record->superclassName : std::string();
  }
  return nullptr;
}

}  // namespace QVPlistInitializers

namespace NSObject_QVAdditions {

std::string qvqv_className(const NSObject& object) { return object.className(); }

Ref<NSArray> qvqv_copyPropertyNameArray(Class aClass) {
  // A null class gives an empty array. Only the given record's list is read, with no walk up to
  // its superclasses.
  auto names = NSMutableArray::array();
  if (aClass) {
    for (const auto& property : aClass->properties) names->addObject(NSString::stringWithString(property.name));
  }
  return names;
}

Ref<NSObject> qvqv_newObjectOfClassWithPlistObject(const std::string& className, const Ref<NSObject>& plistObject) {
  const Class record = NSClassFromString(className);
  const auto kind = kindOf(plistObject);
  if (!kind) return nullptr;
  // For subclasses of QVNamedObject a text is tried as an instance name first. When that gives
  // nothing, the text goes on to the registered initialiser like any other.
  if (*kind == QVPlistKind::text && record && record->isSubclassOfClassNamed(QVNamedObject::staticClassName())) {
    const auto name = std::static_pointer_cast<NSString>(plistObject);
    if (auto instance = QVNamedObject::instanceOfSubclassWithName(record, name->string())) return instance;
  }
  const QVPlistInitializer* initializer = QVPlistInitializers::initializerFor(className, *kind);
  // The initialiser receives the record of the class that was asked for, even if its entry was
  // found under an ancestor. The record may be null.
  return initializer ? (*initializer)(record, plistObject) : nullptr;
}

// The first selector has priority and the argument goes to whichever is called. An object that
// answers to neither is returned itself, so a null result means a null object or a call that gave
// null.
Ref<NSObject> qvqv_performSelectorOrSelectorWithObject(const Ref<NSObject>& object, const SEL& first, const SEL& second,
                                                       const Ref<NSObject>& argument) {
  if (!object) return nullptr;
  if (respondsToSelector(object, first)) return performSelector(object, first, argument);
  if (respondsToSelector(object, second)) return performSelector(object, second, argument);
  return object;
}

std::function<Ref<NSObject>()> qvqv_prepareInvocationForSelector(const Ref<NSObject>& object, const SEL& selector) {
  // An operation with arguments has a colon in its name.
  if (!object || selector.find(':') != SEL::npos || !respondsToSelector(object, selector)) return {};
  // The closure holds a reference, so the object lives at least as long as the prepared call.
  return [object, selector] { return performSelector(object, selector); };
}

double qvqv_performNoArgumentSelectorReturningDouble(const Ref<NSObject>& object, const SEL& selector) {
  const auto invocation = qvqv_prepareInvocationForSelector(object, selector);
  // NaN says that the operation could not be called, while 0 stands for a call whose result was
  // not a number. Callers have to test with isnan, since NaN compares unequal even to itself.
  if (!invocation) return std::nan("");
  const auto number = cast<NSNumber>(invocation());
  // The value passes through single precision, so 0.1 comes back as about 0.10000000149.
  return number ? static_cast<double>(number->floatValue()) : 0.0;
}

CGPoint qvqv_performNoArgumentSelectorReturningCGPoint(const Ref<NSObject>& object, const SEL& selector) {
  const auto invocation = qvqv_prepareInvocationForSelector(object, selector);
  if (!invocation) return CGPointMake(std::nan(""), std::nan(""));
  const auto value = cast<NSValue>(invocation());
  // As with the double, a result of the wrong type gives zero and only a call that cannot be made
  // gives NaN.
  return value && value->holds<CGPoint>() ? value->CGPointValue() : CGPointZero;
}

std::string qvqv_myDebugName(const Ref<NSObject>& object) {
  return QVObjectNamer::sharedNamer()->nameForObject(object);
}

std::string qvDescription(const Ref<NSObject>& object) { return qvqv_myDebugName(object); }

std::string qvqv_markInitialization(const Ref<NSObject>& object) {
  std::string name = qvqv_myDebugName(object);
  QVLogOutput::writeSystemLog(name + " init");
  return name;
}

CGRect qvqv_adjustRectToDevice(const Ref<NSObject>& object, CGRect rect) {
  const auto scale = qvqv_prepareInvocationForSelector(object, "qvqv_scaleFactor");
  // An object without a scale factor gets the zero rectangle back, not its own rectangle
  // unchanged.
  if (!scale) return CGRectZero;
  const auto factor = cast<NSNumber>(scale());
  const auto translate = qvqv_prepareInvocationForSelector(object, "rectAdjustTranslateByPoint");
  // The translation is optional. It is tested first because the point helper would answer NaN for
  // a missing operation, and that would spread into the rectangle.
  const CGPoint by =
      translate ? qvqv_performNoArgumentSelectorReturningCGPoint(object, "rectAdjustTranslateByPoint") : CGPointZero;
  // A scale result that is not a number counts as a factor of 0.
  return rectScaledAndOffset(rect, factor ? factor->doubleValue() : 0, by.x, by.y);
}

}  // namespace NSObject_QVAdditions

// The platform's texts and collections are made from their own property-list forms.
QV_REGISTER_PLIST_INITIALIZER(NSString, QVPlistKind::text, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  // The unchecked cast relies on the kind: kindOf reports a text only for an NSString. The casts
  // below rest on the same rule for arrays and dictionaries.
  return NSString::stringWithString(std::static_pointer_cast<NSString>(v)->string());
});
// The mutable class needs its own entry. Without it the lookup would climb to NSString and give a
// text that cannot be changed; the same holds for the mutable array and dictionary.
QV_REGISTER_PLIST_INITIALIZER(NSMutableString, QVPlistKind::text, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return NSMutableString::stringWithString(std::static_pointer_cast<NSString>(v)->string());
});
QV_REGISTER_PLIST_INITIALIZER(NSArray, QVPlistKind::array, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return NSArray::arrayWithArray(std::static_pointer_cast<NSArray>(v));
});
QV_REGISTER_PLIST_INITIALIZER(NSMutableArray, QVPlistKind::array, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return NSMutableArray::arrayWithArray(std::static_pointer_cast<NSArray>(v));
});
QV_REGISTER_PLIST_INITIALIZER(NSDictionary, QVPlistKind::dictionary,
                              [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
                                return NSDictionary::dictionaryWithDictionary(
                                    std::static_pointer_cast<NSDictionary>(v));
                              });
QV_REGISTER_PLIST_INITIALIZER(NSMutableDictionary, QVPlistKind::dictionary,
                              [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
                                return NSMutableDictionary::dictionaryWithDictionary(
                                    std::static_pointer_cast<NSDictionary>(v));
                              });
