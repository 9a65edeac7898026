/*
 * Builds the error node for a function that cannot evaluate its inputs, wrapping the description
 * as an NSString because the format's %@ takes an object.
 */
#include "Classes/expression/FunctionErrors.h"

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/FunctionTables.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"

namespace FunctionErrors {

Ref<ErrorExpression> unableToEvaluate(const std::string& genericDescription) {
  return ErrorExpression::newErrorExpressionWithString(NSStringWithFormat(
      FunctionTables::Texts::kUnableToEvaluateFormat, NSString::stringWithString(genericDescription)));
}

}  // namespace FunctionErrors
