#pragma once
// The errors a function node answers when it cannot evaluate its inputs.

#include <string>

#include "Platform/Foundation/NSObject.h"

class ErrorExpression;

namespace FunctionErrors {

// "Unable to evaluate %@" filled with the node's generic description.
Ref<ErrorExpression> unableToEvaluate(const std::string& genericDescription);

}  // namespace FunctionErrors
