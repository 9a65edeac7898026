/*
 * Enters the parser's parenthesis and comma classes in the class registry.
 */
#include "Classes/expression/ExpressionMarkers.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(LeftParen);
NS_REGISTER_CLASS(RightParen);
NS_REGISTER_CLASS(Comma);
