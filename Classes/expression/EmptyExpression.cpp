/*
 * Supplies the two texts of an empty entry from the shared text constants, with no evaluation
 * involved.
 */
#include "Classes/expression/EmptyExpression.h"

#include "Classes/expression/ExpressionTexts.h"
#include "Platform/Foundation/NSClassRegistry.h"

std::string EmptyExpression::displayStringValue() const { return ExpressionTexts::kEmptyDisplay; }

std::string EmptyExpression::genericDescription() const { return ExpressionTexts::kEmptyGenericDescription; }

NS_REGISTER_CLASS(EmptyExpression);
