#pragma once
// The function and constant catalogues, made by class name: the catalogue screen registers itself
// with the action below, and until it does no catalogue is made.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class UIViewController;

namespace FunctionCatalogueByName {

inline constexpr const char* kClassName = "FunctionSelectViewController";
// Arguments: the list name (NSString), the variable names (NSArray), the names of the requirements
// the screen meets itself (NSSet, or nil for none) and the delegate screen; answers the screen.
inline constexpr const char* kInitialiser =
    "initWithFunctionListName:availableVariables:localMetRequirements:fsvcDelegate:";

// The catalogue of that list handing its choice to the delegate; none while no catalogue exists.
Ref<UIViewController> newCatalogue(const std::string& listName, const std::vector<std::string>& availableVariables,
                                   const std::optional<std::set<std::string>>& localMetRequirements,
                                   const Ref<NSObject>& delegate);

}  // namespace FunctionCatalogueByName
