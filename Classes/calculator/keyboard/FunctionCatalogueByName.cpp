/*
 * Builds a catalogue screen without compile-time knowledge of its class: it looks the class up by
 * name, makes an instance, checks that it answers the initialiser, then converts the C++ arguments
 * to Foundation objects and sends them. A null result means that the class or the initialiser was
 * not found, so callers must be ready for it.
 */
#include "Classes/calculator/keyboard/FunctionCatalogueByName.h"

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIViewController.h"

namespace FunctionCatalogueByName {

Ref<UIViewController> newCatalogue(const std::string& listName, const std::vector<std::string>& availableVariables,
                                   const std::optional<std::set<std::string>>& localMetRequirements,
                                   const Ref<NSObject>& delegate) {
  Class catalogue = NSClassFromString(kClassName);
  auto made = catalogue ? catalogue->newInstance() : nullptr;
  if (!made || !respondsToSelector(made, kInitialiser)) return nullptr;
  auto names = NSMutableArray::array();
  for (const auto& name : availableVariables) names->addObject(NSString::stringWithString(name));
  Ref<NSObject> met;
  // No value stays nil, while an empty set is passed as an empty NSSet, so the screen can tell the
  // two apart.
  if (localMetRequirements) {
    auto set = NSMutableSet::set();
    for (const auto& name : *localMetRequirements) set->addObject(NSString::stringWithString(name));
    met = set;
  }
  // The order of the objects must match the order of the selector's parts.
  return cast<UIViewController>(
      performSelectorWithObjects(*made, kInitialiser, {NSString::stringWithString(listName), names, met, delegate}));
}

}  // namespace FunctionCatalogueByName
