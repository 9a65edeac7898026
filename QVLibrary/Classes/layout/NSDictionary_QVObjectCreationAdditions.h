#pragma once
// Objects made from a dictionary that names its class under "class". Only classes entered in the
// table of creatable classes can be made this way, so resource data cannot make arbitrary objects.

#include <functional>
#include <string>
#include <type_traits>

#include "Platform/Foundation/NSDictionary.h"

using QVDictionaryObjectMaker =
    std::function<Ref<NSObject>(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary)>;

namespace QVCreatableClasses {

// Enters a class under its name; a later entry for the same name replaces the earlier one.
bool registerClass(const std::string& className, QVDictionaryObjectMaker maker);
bool isRegistered(const std::string& className);

// The maker for T: its first initialiser of initWithParentDictionary(parent, d),
// initWithDictionary(d) and initQVWithDictionary(d).
template <class T>
QVDictionaryObjectMaker makerFor() {
  return [](const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) -> Ref<NSObject> {
    auto instance = alloc<T>();
    if constexpr (requires { instance->initWithParentDictionary(parent, dictionary); }) {
      return instance->initWithParentDictionary(parent, dictionary);
    } else if constexpr (requires { instance->initWithDictionary(dictionary); }) {
      return instance->initWithDictionary(dictionary);
    } else if constexpr (requires { instance->initQVWithDictionary(dictionary); }) {
      return instance->initQVWithDictionary(dictionary);
    } else {
      static_assert(sizeof(T) == 0, "a creatable class needs an initialiser from a dictionary");
    }
  };
}

}  // namespace QVCreatableClasses

// In the class's own source file: QV_REGISTER_CREATABLE_CLASS(FunctionSelectViewController);
#define QV_REGISTER_CREATABLE_CLASS(Name)                                                    \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixCreatableClass_, __LINE__) = \
      ::QVCreatableClasses::registerClass(Name::staticClassName(), ::QVCreatableClasses::makerFor<Name>())

namespace NSDictionary_QVObjectCreationAdditions {

// A new object of the class named under "class"; nil when there is no such entry, the class is not
// in the table, or its initialiser fails.
Ref<NSObject> qvNewObjectWithParent(const Ref<NSDictionary>& dictionary, const Ref<NSObject>& parent);

}  // namespace NSDictionary_QVObjectCreationAdditions
